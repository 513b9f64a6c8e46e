#pragma once
// The check of an update archive (orvella.zip) before anything of it is
// unpacked: the till reads the whole archive itself, so that what the update
// script will unpack is known to be a plain set of program files.
//
// An archive passes when
//   - it is one plain zip file (no archive split over disks, no zip64, no
//     encryption), every entry stored or deflated;
//   - every name is a path below the folder it is unpacked into: parts made
//     of letters, digits and ". _ + -" joined by '/', none of them "." or
//     "..", nothing absolute (a leading '/'), no '\', no drive;
//   - every entry is a file or a folder: no symbolic link, device or pipe;
//     each name stands once, and each entry's own header names it as the
//     directory of the archive does; no entry carries a second name (a
//     Unicode Path extra field) that an unzipper could take in its place;
//   - its entries unpack, counted by actually inflating them (what their
//     headers declare is not trusted), to at most `Limiti::byte` bytes in all
//     and at most `Limiti::voci` entries, each with the size and the CRC that
//     the directory gives;
//   - the program files the update installs (`programmiRichiesti`) stand at
//     its top level as files executable by their owner.
// The archive is checked in memory, as read once: the bytes checked are the
// bytes whose signature was verified and whose fingerprint the script checks.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orvella::shell {

// The program files every update holds at its top level: the till program
// and the fiscal-closing program that the home screen runs.
inline const QStringList programmiRichiesti = {QStringLiteral("orvella"),
                                               QStringLiteral("chiusura.exe")};

struct LimitiArchivio {
    qint64 byte = qint64(256) * 1024 * 1024; // all entries unpacked
    int voci = 10000;
    // The largest archive file worth reading: deflate never grows data by
    // more than a little and a stored entry is its own size, so an archive
    // twice the bound cannot unpack within it.
    qint64 archivio() const { return 2 * byte; }
};

struct EsitoArchivio {
    QString motivo; // empty when the archive passes; else why not
    bool valido() const { return motivo.isEmpty(); }
};

EsitoArchivio controllaArchivio(const QByteArray& archivio, const LimitiArchivio& limiti = {});

} // namespace orvella::shell
