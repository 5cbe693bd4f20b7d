// The expressions of own functions: the rule of the list, the list
// outliving the program, written by one application object and read by the
// next, in a file that every screen-mode build shares whatever it calls
// itself; what a damaged file gives; and builds saving at the same time.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "remembered_expressions.h"
#include "remembered_store.h"

namespace kalmerostin {
namespace {

TEST(RememberedExpressions, NewestFirstEachOnceAtMostTen) {
    std::vector<std::string> list;
    for (int i = 1; i <= 12; ++i) list = rememberExpression(list, "x+" + std::to_string(i));
    ASSERT_EQ(list.size(), rememberedExpressionCount);
    EXPECT_EQ(list.front(), "x+12");
    EXPECT_EQ(list.back(), "x+3");
    // Used again: moved to the front, not repeated; its blanks do not count.
    list = rememberExpression(list, "  x+7\t");
    EXPECT_EQ(list.size(), rememberedExpressionCount);
    EXPECT_EQ(list[0], "x+7");
    EXPECT_EQ(list[1], "x+12");
    EXPECT_EQ(std::count(list.begin(), list.end(), "x+7"), 1);
    EXPECT_EQ(readRememberedList(writeRememberedList(list)), list);
}

// Whatever a hand, a crash or a disk made of the file, what is offered is
// what the dialog would have taken when typed, ten at most.
TEST(RememberedExpressions, StoredListIsCheckedAsTypedInput) {
    std::string tenThousand(10000, 'x');
    std::string eleven;
    for (int i = 1; i <= 11; ++i) eleven += "x+" + std::to_string(i) + "\n";
    const struct {
        const char* name;
        std::string stored;
        std::vector<std::string> offered;
    } cases[] = {
        {"as written", "x^3-2*x-5\nsin(x)\n", {"x^3-2*x-5", "sin(x)"}},
        {"too long, cut by nothing", tenThousand + "\nx\n", {"x"}},
        {"a megabyte of stray bytes", std::string(1 << 20, '\x80') + "\nx\n", {"x"}},
        {"not parsing", "2*foo(x)\n1,5*x\n\n   \nx**2\nx\n", {"x"}},
        {"repeated, blanks around", "x\n  x \t\nsin(x)\nx\n", {"x", "sin(x)"}},
        {"more than ten", eleven, {"x+1", "x+2", "x+3", "x+4", "x+5", "x+6", "x+7", "x+8", "x+9", "x+10"}},
        // Edited by hand: the last line lost its line break, not its meaning.
        {"no line break at the end", "sin(x)\nx^2-2", {"sin(x)", "x^2-2"}},
        {"a last line of bytes cut short", "x^3\n\xc5", {"x^3"}},
        {"CR LF", "x\r\nsin(x)\r\n", {"x", "sin(x)"}},
        {"binary", std::string("\0\x01\xff\nx\n\x7f", 7), {"x"}},
        // What QSettings once kept: a list of 2^31-1 strings, by its count.
        {"an old settings file", "[ownFunctions]\nexpressions=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n", {}},
        {"nothing but bad lines", std::string(1 << 16, '\n') + "x\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readRememberedList(c.stored), c.offered);
    }
}

// The user's settings folder, a temporary one for each test: Qt reads
// XDG_CONFIG_HOME on every look-up.
class RememberedStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(setenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit().constData(), 1), 0);
        path_ = rememberedExpressionsPath();
        ASSERT_EQ(path_, dir_.filePath(QStringLiteral("Kalmerostin/own-functions.txt")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
    }

    void store(const QByteArray& bytes) const {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray readAll() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(RememberedStore, OfferedAgainByTheNextApplication) {
    int argc = 1;
    char name[] = "remembered_store_tests";
    char* argv[] = {name, nullptr};
    {
        QCoreApplication first(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Kalmerostin_86lf"));
        EXPECT_TRUE(rememberedExpressions().isEmpty());
        for (int i = 1; i <= 11; ++i) EXPECT_FALSE(rememberExpressionUsed(QStringLiteral("x+%1").arg(i)));
        EXPECT_FALSE(rememberExpressionUsed(QStringLiteral("x^3-2*x-5")));
    }
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("x^3-2*x-5\nx+11\n"));
    {
        QCoreApplication second(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Kalmerostin_64sf"));
        const QStringList offered = rememberedExpressions();
        ASSERT_EQ(offered.size(), 10);
        EXPECT_EQ(offered.front(), QStringLiteral("x^3-2*x-5"));
        EXPECT_EQ(offered[1], QStringLiteral("x+11"));
        EXPECT_EQ(offered.back(), QStringLiteral("x+3"));
    }
    // Nothing but the list: no temporary file, no lock left behind.
    EXPECT_EQ(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("own-functions.txt")});
}

// A damaged file on disk: read no further than the list can reach, and the
// next expression remembered writes a clean list in its place.
TEST_F(RememberedStore, DamagedFileGivesACleanList) {
    // A gigabyte, all of it one line (sparse: it takes no disk).
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{1} << 30));
    }
    EXPECT_TRUE(rememberedExpressions().isEmpty());
    EXPECT_FALSE(rememberExpressionUsed(QStringLiteral("sin(x)")));
    EXPECT_EQ(rememberedExpressions(), QStringList{QStringLiteral("sin(x)")});
    EXPECT_EQ(QFileInfo(path_).size(), 7);

    store(QByteArray(10000, 'x') + "\nx\n" + QByteArray("2*foo(x)\n"));
    EXPECT_EQ(rememberedExpressions(), QStringList{QStringLiteral("x")});
    EXPECT_FALSE(rememberExpressionUsed(QStringLiteral("x^2")));
    EXPECT_EQ(readAll(), QByteArray("x^2\nx\n"));

    // A line cut by the limit of what is read is not offered cut.
    store(QByteArray(64 * 1024 - 4, 'y') + "\nx+12345\n");
    EXPECT_EQ(rememberedExpressions(), QStringList{});

    // A last line without its line break, as a hand leaves it, is offered
    // and kept by the next save.
    store("sin(x)\nx^2-2");
    EXPECT_EQ(rememberedExpressions(), (QStringList{QStringLiteral("sin(x)"), QStringLiteral("x^2-2")}));
    EXPECT_FALSE(rememberExpressionUsed(QStringLiteral("x")));
    EXPECT_EQ(readAll(), QByteArray("x\nsin(x)\nx^2-2\n"));

    // The settings file of QSettings, claiming 2^31-1 strings, is never
    // read: QSettings would reserve room for all of them.
    QFile old(dir_.filePath(QStringLiteral("Kalmerostin/Kalmerostin.conf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[ownFunctions]\nexpressions=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
    old.close();
    EXPECT_EQ(rememberedExpressions().size(), 3);
}

// Builds saving at once: each saves under a lock what it reads there, so
// none loses what another saved. Five processes of two expressions each
// fill the list exactly; every one of the ten must be there, every time.
TEST_F(RememberedStore, BuildsSavingAtOnceLoseNothing) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(path_);
        std::vector<std::unique_ptr<QProcess>> builds;
        QStringList all;
        for (int b = 0; b < 5; ++b) {
            const QStringList mine{QStringLiteral("x+%1").arg(2 * b), QStringLiteral("x+%1").arg(2 * b + 1)};
            all << mine;
            builds.push_back(std::make_unique<QProcess>());
            builds.back()->start(QStringLiteral(REMEMBER_EXPRESSIONS), mine);
        }
        for (const auto& build : builds) {
            ASSERT_TRUE(build->waitForFinished(30000));
            EXPECT_EQ(build->exitCode(), 0) << build->readAllStandardError().toStdString();
        }
        QStringList offered = rememberedExpressions();
        offered.sort();
        all.sort();
        EXPECT_EQ(offered, all);
    }
}

}  // namespace
}  // namespace kalmerostin
