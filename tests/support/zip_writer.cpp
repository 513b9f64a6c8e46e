/*
 * Builds zip archives in memory, byte by byte, so that headers can be made to disagree with the
 * data or with each other. For each entry one pass writes the local header and data to the archive
 * and the matching record to a separate directory buffer. That buffer is appended at the end,
 * followed by the closing record that tells where it starts.
 */
#include "support/zip_writer.h"

#include <QFile>
#include <QString>
#include <zlib.h>

namespace orvella::test {
namespace {

// Low byte first, as zip requires: 0x1234 is written as 34 12. Higher bits are dropped.
void u16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void u32(QByteArray& b, quint32 v) {
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
}

QByteArray deflateRaw(const QByteArray& dati) {
    z_stream z{};
    // Negative window bits give a bare deflate stream, without the zlib header and checksum, which
    // is the form zip entries hold.
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH completes the
    // stream; the buffer is then cut to what was written.
    QByteArray uscita(qsizetype(deflateBound(&z, uLong(dati.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.constData()));
    z.avail_in = uInt(dati.size());
    z.next_out = reinterpret_cast<Bytef*>(uscita.data());
    z.avail_out = uInt(uscita.size());
    deflate(&z, Z_FINISH);
    uscita.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return uscita;
}

} // namespace

VoceZip programmaZip(const QByteArray& nome, const QByteArray& dati) {
    return {nome, dati, 0100755};
}

QByteArray creaZip(const QList<VoceZip>& voci) {
    QByteArray archivio;
    QByteArray indice;
    for (const VoceZip& v : voci) {
        const QByteArray dati = v.comprimi ? deflateRaw(v.dati) : v.dati;
        const quint32 metodo = v.comprimi ? Z_DEFLATED : 0;
        // Taken over the unpacked data, even for a deflated entry. It stays true when
        // `estesaDichiarata` lies about the size.
        const quint32 crc =
            quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(v.dati.constData()),
                          uInt(v.dati.size())));
        const quint32 estesa = v.estesaDichiarata.value_or(quint32(v.dati.size()));
        const QByteArray nomeLocale = v.nomeLocale.value_or(v.nome);
        // Read before the local header is added, since the directory must point at the header's
        // first byte.
        const quint32 posizione = quint32(archivio.size());
        QByteArray extra;
        if (v.nomeUnicode) {
            u16(extra, 0x7075);
            // The 5 counts the version byte and the four CRC bytes, so a name of 3 bytes declares
            // 8.
            u16(extra, quint32(5 + v.nomeUnicode->size()));
            extra.append(char(1));
            // This CRC is of the directory's name. A reader uses the Unicode name only if the CRC
            // matches the header's own name, so with a different `nomeLocale` it holds for the
            // directory alone.
            u32(extra, quint32(crc32(crc32(0L, Z_NULL, 0),
                                     reinterpret_cast<const Bytef*>(v.nome.constData()),
                                     uInt(v.nome.size()))));
            extra += *v.nomeUnicode;
        }

        u32(archivio, 0x04034b50);
        u16(archivio, 20);
        u16(archivio, 0);
        u16(archivio, metodo);
        u16(archivio, 0);
        u16(archivio, 0x21); // 1 January 1980
        u32(archivio, crc);
        u32(archivio, quint32(dati.size()));
        u32(archivio, estesa);
        u16(archivio, quint32(nomeLocale.size()));
        u16(archivio, quint32(extra.size()));
        archivio += nomeLocale;
        archivio += extra;
        archivio += dati;

        u32(indice, 0x02014b50);
        // The 3 in the high byte marks the attributes as Unix ones, so that readers look for the
        // mode in their upper half.
        u16(indice, 3 << 8 | 20); // made on Unix
        u16(indice, 20);
        u16(indice, 0);
        u16(indice, metodo);
        u16(indice, 0);
        u16(indice, 0x21);
        u32(indice, crc);
        u32(indice, quint32(dati.size()));
        u32(indice, estesa);
        u16(indice, quint32(v.nome.size()));
        u16(indice, quint32(extra.size()));
        u16(indice, 0);
        u16(indice, 0);
        u16(indice, 0);
        // The mode fills the upper 16 bits: 0100755 is 0x81ED and becomes 0x81ED0000.
        u32(indice, v.modo << 16);
        u32(indice, posizione);
        indice += v.nome;
        indice += extra;
    }
    // Must be taken before the directory is appended, as it is the directory's offset.
    const quint32 inizio = quint32(archivio.size());
    archivio += indice;
    u32(archivio, 0x06054b50);
    u16(archivio, 0);
    u16(archivio, 0);
    // The entry count appears twice, for this disk and for the whole archive, which are the same
    // here.
    u16(archivio, quint32(voci.size()));
    u16(archivio, quint32(voci.size()));
    u32(archivio, quint32(indice.size()));
    u32(archivio, inizio);
    u16(archivio, 0);
    return archivio;
}

// Replaces an existing file. The folder must already exist, and empty data leaves an empty file
// and returns true.
bool scriviFile(const QString& percorso, const QByteArray& dati) {
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(dati) == dati.size();
}

} // namespace orvella::test
