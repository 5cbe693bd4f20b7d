// The expressions of own functions outlive the program: written by one
// application object, read by the next, in a settings file that every
// screen-mode build shares whatever it calls itself.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "remembered_store.h"

namespace kalmerostin {
namespace {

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
