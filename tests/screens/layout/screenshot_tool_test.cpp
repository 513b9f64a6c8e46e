// orvella-screenshot run for real: the PNG lands where the caller's path
// says, a relative path from the folder it was started in included.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ScreenshotTool, WritesTheFileWhereTheCallersPathSays) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const struct {
        const char* percorso; // as given on the command line
        const char* file;     // where it must be, below the folder
    } casi[] = {
        {"iva01.png", "iva01.png"},
        {"./sotto/../iva01-2.png", "iva01-2.png"},
        {"", "assoluto.png"}, // the folder's absolute path
    };
    for (const auto& c : casi) {
        const QString atteso = cartella.filePath(QString::fromLatin1(c.file));
        const QString dato = *c.percorso ? QString::fromLatin1(c.percorso) : atteso;
        QDir(cartella.path()).mkpath(QStringLiteral("sotto"));
        QProcess programma;
        programma.setWorkingDirectory(cartella.path());
        programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-screenshot"),
                        {QStringLiteral("iva01"), dato});
        ASSERT_TRUE(programma.waitForFinished(60000)) << dato.toStdString();
        EXPECT_EQ(programma.exitCode(), 0) << programma.readAllStandardError().toStdString();
        EXPECT_TRUE(QFileInfo(atteso).isFile()) << dato.toStdString();
        EXPECT_FALSE(QImage(atteso).isNull()) << "a PNG";
    }

    // A path that cannot be written is a failure, never a success.
    QProcess programma;
    programma.setWorkingDirectory(cartella.path());
    programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-screenshot"),
                    {QStringLiteral("iva01"), QStringLiteral("manca/iva01.png")});
    ASSERT_TRUE(programma.waitForFinished(60000));
    EXPECT_EQ(programma.exitCode(), 1);
    EXPECT_FALSE(QFileInfo::exists(cartella.filePath(QStringLiteral("manca/iva01.png"))));
}

} // namespace
