// The expressions of own functions: the rule of the list, and the list
// outliving the program, written by one application object and read by the
// next, in a settings file that every screen-mode build shares whatever it
// calls itself.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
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
}

TEST(RememberedStore, OfferedAgainByTheNextApplication) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Before the first settings are opened: Qt reads it once.
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1), 0);
    int argc = 1;
    char name[] = "remembered_store_tests";
    char* argv[] = {name, nullptr};

    {
        QCoreApplication first(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Kalmerostin_86lf"));
        EXPECT_TRUE(rememberedExpressions().isEmpty());
        for (int i = 1; i <= 11; ++i) rememberExpressionUsed(QStringLiteral("x+%1").arg(i));
        rememberExpressionUsed(QStringLiteral("x^3-2*x-5"));
    }
    // On disk, where the next run looks.
    QFile file(dir.filePath(QStringLiteral("Kalmerostin/Kalmerostin.conf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("x^3-2*x-5"));

    {
        QCoreApplication second(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Kalmerostin_64sf"));
        const QStringList offered = rememberedExpressions();
        ASSERT_EQ(offered.size(), 10);
        EXPECT_EQ(offered.front(), QStringLiteral("x^3-2*x-5"));
        EXPECT_EQ(offered[1], QStringLiteral("x+11"));
        EXPECT_EQ(offered.back(), QStringLiteral("x+3"));
    }
}

}  // namespace
}  // namespace kalmerostin
