// The umask the program starts with: a file made afterwards, with no mode of
// its own, is its owner's alone.

#include "platform/system/private_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(FileNuoviPrivati, AFileOrFolderMadeAfterwardsIsTheOwnersAlone) {
    const mode_t prima = ::umask(022);
    orvella::system::fileNuoviPrivati();
    QTemporaryDir cartella;
    QFile file(cartella.filePath("nuovo.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir(cartella.path()).mkdir("sotto"));
    ::umask(prima);
    const auto altri = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(file.fileName()).permissions() & altri, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(cartella.filePath("sotto")).permissions() & altri,
              QFileDevice::Permissions());
}

} // namespace
