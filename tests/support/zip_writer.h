#pragma once
// Zip archives made by the tests, good ones and the bad ones an update must
// refuse: each entry's name, data and Unix mode as given (a symbolic link is
// an entry of mode 0120777 whose data is its target), stored or deflated, and
// optionally lying about its unpacked size or naming itself otherwise in its
// own header than in the archive's directory, or carrying another name in a
// Unicode Path extra field.

#include <QByteArray>
#include <QList>
#include <optional>

namespace orvella::test {

struct VoceZip {
    QByteArray nome;
    QByteArray dati;
    quint32 modo = 0100644;
    bool comprimi = true;
    std::optional<quint32> estesaDichiarata; // the size the headers declare
    std::optional<QByteArray> nomeLocale;    // the name in the entry's own header
    // Another name in a Unicode Path extra field (0x7075), in both headers.
    std::optional<QByteArray> nomeUnicode;
};

// A program file: mode 0100755.
VoceZip programmaZip(const QByteArray& nome, const QByteArray& dati);

QByteArray creaZip(const QList<VoceZip>& voci);

// Writes `dati` to `percorso`; false when it cannot.
bool scriviFile(const QString& percorso, const QByteArray& dati);

} // namespace orvella::test
