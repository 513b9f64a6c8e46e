/*
 * Decides whether an update archive held in memory may be accepted, without writing anything to
 * disk. The end record is found first, since it gives the place and size of the directory; each
 * directory entry is then read and its name and type judged, and only when the whole directory is
 * in order are the entries' own headers and data checked. Each step returns the reason for a
 * refusal, and an empty text lets the next one run. The required programs are looked for last.
 * Sizes and offsets come from the archive itself, so the order of the bounds checks matters.
 */
#include "shell/update_archive.h"

#include <QSet>
#include <vector>
#include <zlib.h>

namespace orvella::shell {
namespace {

constexpr quint32 firmaLocale = 0x04034b50;
constexpr quint32 firmaCentrale = 0x02014b50;
constexpr quint32 firmaFine = 0x06054b50;
constexpr quint32 firmaZip64 = 0x07064b50; // the zip64 end locator
// Sizes of the fixed parts of the three records; names, extra fields and comments follow them and
// are counted apart.
constexpr qint64 lunghezzaFine = 22;
constexpr qint64 lunghezzaCentrale = 46;
constexpr qint64 lunghezzaLocale = 30;

// File type bits of a Unix mode, in octal: 0100755 & 0170000 gives 0100000, a regular file.
constexpr quint32 tipoFile = 0100000;
constexpr quint32 tipoCartella = 0040000;
constexpr quint32 maschera = 0170000;
constexpr quint32 eseguibileProprietario = 0100;
constexpr quint16 campoNomeUnicode = 0x7075; // Info-ZIP's Unicode Path extra field

// Little-endian fields of the mapped archive, every read checked against its
// end.
class Byte {
public:
    // Keeps a pointer to the caller's bytes and no copy, so they must outlive this object.
    Byte(const uchar* dati, qint64 quanti) : dati_(dati), quanti_(quanti) {}
    qint64 quanti() const { return quanti_; }
    // Subtracts instead of adding `da` and `lunghezza`, so large values cannot overflow. With 100
    // bytes, da 90 and lunghezza 20 compare 20 with 10 and fail.
    bool entro(qint64 da, qint64 lunghezza) const {
        return da >= 0 && lunghezza >= 0 && da <= quanti_ && lunghezza <= quanti_ - da;
    }
    // Does no check of its own, like the other readers below: the caller must have established the
    // range, as a rule with entro. Bytes 50 4b read as 0x4b50.
    quint16 u16(qint64 da) const { return quint16(dati_[da] | dati_[da + 1] << 8); }
    quint32 u32(qint64 da) const { return quint32(u16(da)) | quint32(u16(da + 2)) << 16; }
    QByteArray testo(qint64 da, qint64 lunghezza) const {
        return QByteArray(reinterpret_cast<const char*>(dati_ + da), lunghezza);
    }
    const uchar* da(qint64 posizione) const { return dati_ + posizione; }

private:
    const uchar* dati_;
    qint64 quanti_;
};

struct Voce {
    QByteArray nome;
    quint16 segnali = 0; // general purpose flags
    quint16 metodo = 0;
    quint32 crc = 0;
    quint32 compressa = 0;
    quint32 estesa = 0;
    quint32 modo = 0; // the Unix mode in the external attributes (0: none given)
    quint32 posizione = 0;
    // Filled by controllaIntestazione; until then it is 0 and controllaDati must not run on the
    // entry.
    qint64 inizioDati = 0;

    bool cartella() const { return nome.endsWith('/'); }
};

// The end record: where the directory is and how many entries it has.
struct Fine {
    qint64 posizione = -1;
    quint16 voci = 0;
    quint32 inizio = 0;
    quint32 lunghezza = 0;
};

QString trovaFine(const Byte& b, Fine& fine) {
    const qint64 ultimo = b.quanti() - lunghezzaFine;
    // Goes backwards because the end record is last, followed only by a comment whose length is a
    // 16-bit number, hence the 0xFFFF limit.
    for (qint64 p = ultimo; p >= 0 && p >= ultimo - 0xFFFF; --p) {
        // The signature alone could occur inside a comment, so record and comment must also end
        // exactly at the last byte. In 1000 bytes with a 10-byte comment, p is 968: 968 + 22 + 10
        // = 1000.
        if (b.u32(p) == firmaFine && p + lunghezzaFine + b.u16(p + 20) == b.quanti()) {
            fine.posizione = p;
            break;
        }
    }
    if (fine.posizione < 0) {
        return QStringLiteral("non è un archivio zip");
    }
    const qint64 p = fine.posizione;
    fine.voci = b.u16(p + 10);
    fine.lunghezza = b.u32(p + 12);
    fine.inizio = b.u32(p + 16);
    // Both disk numbers must be 0 and the entries on this disk must equal the total, or part of
    // the archive is elsewhere.
    if (b.u16(p + 4) != 0 || b.u16(p + 6) != 0 || b.u16(p + 8) != fine.voci) {
        return QStringLiteral("archivio diviso su più dischi");
    }
    // Fields filled with ones say that the true value is in a zip64 record. The locator, 20 bytes
    // just before the end record, is looked for too, as an archive may carry it without such
    // values.
    if (fine.voci == 0xFFFF || fine.lunghezza == 0xFFFFFFFF || fine.inizio == 0xFFFFFFFF ||
        (p >= 20 && b.u32(p - 20) == firmaZip64)) {
        return QStringLiteral("archivio zip64");
    }
    // Added in 64 bits, because two 32-bit numbers could wrap round to a small sum. The directory
    // must end at or before the end record.
    if (qint64(fine.inizio) + fine.lunghezza > p) {
        return QStringLiteral("indice dell'archivio fuori posto");
    }
    return {};
}

// A short list of plain ASCII characters; spaces, backslashes, colons, control characters and
// accented letters all fail.
bool carattereAmmesso(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '+' || c == '-';
}

QString controllaNome(const QByteArray& nome) {
    const QString mostrato = QString::fromLatin1(nome);
    if (nome.isEmpty()) {
        return QStringLiteral("una voce senza nome");
    }
    if (nome.startsWith('/')) {
        return QStringLiteral("percorso assoluto: %1").arg(mostrato);
    }
    // The final slash marks a folder and is taken off first; otherwise split would give an empty
    // last part and every folder would be refused. "bin/" leaves "bin", while "a//b" still has an
    // empty part and fails.
    const QByteArray corpo = nome.endsWith('/') ? nome.chopped(1) : nome;
    for (const QByteArray& parte : corpo.split('/')) {
        if (parte == "..") {
            return QStringLiteral("percorso che esce dalla cartella: %1").arg(mostrato);
        }
        if (parte.isEmpty() || parte == ".") {
            return QStringLiteral("nome non valido: %1").arg(mostrato);
        }
        for (const char c : parte) {
            if (!carattereAmmesso(c)) {
                return QStringLiteral("carattere non ammesso nel nome: %1").arg(mostrato);
            }
        }
    }
    return {};
}

// Whether the extra fields at `da` carry another name for the entry, which
// an unzipper may take in place of the one checked here.
bool haNomeUnicode(const Byte& b, qint64 da, qint64 lunghezza) {
    // Each field is a 2-byte identifier, a 2-byte length and the data, so the step is 4 plus the
    // length. The condition keeps the identifier and length within the area; the caller must have
    // checked that the area lies in the archive.
    for (qint64 p = da; p + 4 <= da + lunghezza; p += 4 + b.u16(p + 2)) {
        if (b.u16(p) == campoNomeUnicode) {
            return true;
        }
    }
    return false;
}

QString controllaTipo(const Voce& v) {
    const QString nome = QString::fromLatin1(v.nome);
    const quint32 tipo = v.modo & maschera;
    if (tipo == 0120000) {
        return QStringLiteral("collegamento simbolico: %1").arg(nome);
    }
    if (tipo != 0 && tipo != tipoFile && tipo != tipoCartella) {
        return QStringLiteral("file speciale: %1").arg(nome);
    }
    // A stated type must agree with the final slash: a folder mode on "bin" is refused, and so is
    // a file mode on "bin/". Entries with no type are let through here.
    if ((tipo == tipoCartella) != v.cartella() && tipo != 0) {
        return QStringLiteral("tipo della voce incoerente: %1").arg(nome);
    }
    if (v.cartella() && v.estesa != 0) {
        return QStringLiteral("cartella con un contenuto: %1").arg(nome);
    }
    return {};
}

// One entry of the directory at `p`; `p` moves to the next.
QString leggiVoce(const Byte& b, qint64& p, Voce& v) {
    // The fixed 46 bytes are checked before any field is read.
    if (!b.entro(p, lunghezzaCentrale) || b.u32(p) != firmaCentrale) {
        return QStringLiteral("indice dell'archivio danneggiato");
    }
    v.segnali = b.u16(p + 8);
    v.metodo = b.u16(p + 10);
    v.crc = b.u32(p + 16);
    v.compressa = b.u32(p + 20);
    v.estesa = b.u32(p + 24);
    const quint16 lunghezzaNome = b.u16(p + 28);
    const quint16 lunghezzaExtra = b.u16(p + 30);
    // Name, extra fields and entry comment together; added to the fixed part it gives the step to
    // the next entry. A name of 11 with no extra or comment makes 46 + 11 = 57.
    const qint64 resto = qint64(lunghezzaNome) + lunghezzaExtra + b.u16(p + 32);
    // The Unix mode is the upper half of the external attributes: 0x81ED0000 gives 0x81ED, which
    // is 0100755.
    v.modo = b.u32(p + 38) >> 16;
    v.posizione = b.u32(p + 42);
    if (!b.entro(p + lunghezzaCentrale, resto)) {
        return QStringLiteral("indice dell'archivio danneggiato");
    }
    v.nome = b.testo(p + lunghezzaCentrale, lunghezzaNome);
    const bool altroNome = haNomeUnicode(b, p + lunghezzaCentrale + lunghezzaNome, lunghezzaExtra);
    p += lunghezzaCentrale + resto;
    if (altroNome) {
        return QStringLiteral("voce con un secondo nome (Unicode): %1")
            .arg(QString::fromLatin1(v.nome));
    }
    if (v.compressa == 0xFFFFFFFF || v.estesa == 0xFFFFFFFF || v.posizione == 0xFFFFFFFF) {
        return QStringLiteral("archivio zip64");
    }
    // Bit 0 marks an encrypted entry and bit 6 strong encryption; either one is refused.
    if (v.segnali & 0x41) {
        return QStringLiteral("voce cifrata: %1").arg(QString::fromLatin1(v.nome));
    }
    // Stored (0) and deflated are the two methods that controllaDati can unpack.
    if (v.metodo != 0 && v.metodo != Z_DEFLATED) {
        return QStringLiteral("metodo di compressione non ammesso: %1")
            .arg(QString::fromLatin1(v.nome));
    }
    if (QString motivo = controllaNome(v.nome); !motivo.isEmpty()) {
        return motivo;
    }
    return controllaTipo(v);
}

// The entry's own header, before its data, must say what the directory says.
QString controllaIntestazione(const Byte& b, const Fine& fine, Voce& v) {
    // Directory and local header are two separate records, and an unzipper may go by either. Name,
    // method and encryption flags are therefore compared, so that what was judged in the directory
    // is also what stands before the data.
    const qint64 p = v.posizione;
    if (!b.entro(p, lunghezzaLocale) || p + lunghezzaLocale > fine.inizio ||
        b.u32(p) != firmaLocale) {
        return QStringLiteral("voce danneggiata: %1").arg(QString::fromLatin1(v.nome));
    }
    const qint64 lunghezzaNome = b.u16(p + 26);
    const qint64 lunghezzaExtra = b.u16(p + 28);
    // The local extra field may differ in length from the directory's, so the start of the data is
    // worked out from the local lengths.
    v.inizioDati = p + lunghezzaLocale + lunghezzaNome + lunghezzaExtra;
    if (!b.entro(p + lunghezzaLocale, lunghezzaNome + lunghezzaExtra) ||
        b.testo(p + lunghezzaLocale, lunghezzaNome) != v.nome || b.u16(p + 8) != v.metodo ||
        (b.u16(p + 6) & 0x41)) {
        return QStringLiteral("intestazione incoerente: %1").arg(QString::fromLatin1(v.nome));
    }
    if (haNomeUnicode(b, p + lunghezzaLocale + lunghezzaNome, lunghezzaExtra)) {
        return QStringLiteral("voce con un secondo nome (Unicode): %1")
            .arg(QString::fromLatin1(v.nome));
    }
    // The data must end before the directory begins. This check comes before controllaDati, which
    // reads `compressa` bytes without looking at the archive's end.
    if (v.inizioDati + v.compressa > fine.inizio) {
        return QStringLiteral("voce danneggiata: %1").arg(QString::fromLatin1(v.nome));
    }
    return {};
}

// Unpacks the entry in memory, counting its bytes against what is left of
// the bound, and checks its size and CRC.
QString controllaDati(const Byte& b, const Voce& v, qint64& restanti) {
    const QString nome = QString::fromLatin1(v.nome);
    const QString troppo = QStringLiteral("archivio troppo grande una volta estratto");
    const uchar* dati = b.da(v.inizioDati);
    qint64 prodotti = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    if (v.metodo == 0) {
        prodotti = v.compressa;
        if (prodotti > restanti) {
            return troppo;
        }
        crc = crc32(crc, dati, uInt(v.compressa));
    } else {
        z_stream z{};
        // Negative window bits tell zlib to expect raw deflate data, which is how zip stores it,
        // with no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
            return QStringLiteral("decompressione non disponibile");
        }
        z.next_in = const_cast<Bytef*>(dati);
        z.avail_in = uInt(v.compressa);
        // One 64 KiB buffer is used again for each piece, so memory does not grow with the
        // unpacked size; the bytes are counted and fed to the CRC, then overwritten.
        std::vector<Bytef> uscita(64 * 1024);
        int stato = Z_OK;
        while (stato == Z_OK) {
            z.next_out = uscita.data();
            z.avail_out = uInt(uscita.size());
            stato = inflate(&z, Z_NO_FLUSH);
            const qint64 n = qint64(uscita.size()) - z.avail_out;
            prodotti += n;
            // Checked after each piece and not against the declared size, so a small entry that
            // expands hugely stops at most one buffer past the bound.
            if (prodotti > restanti) {
                stato = Z_MEM_ERROR;
                break;
            }
            crc = crc32(crc, uscita.data(), uInt(n));
        }
        // Reached from every way out of the loop, so zlib's state is freed before any of the
        // returns below.
        inflateEnd(&z);
        if (prodotti > restanti) {
            return troppo;
        }
        // Data that stops short makes inflate return an error instead of Z_STREAM_END, and ends up
        // here.
        if (stato != Z_STREAM_END) {
            return QStringLiteral("dati compressi danneggiati: %1").arg(nome);
        }
    }
    // For a stored entry `prodotti` is the compressed size, so this also demands that its two
    // sizes be equal.
    if (prodotti != qint64(v.estesa) || crc != v.crc) {
        return QStringLiteral("dimensione o CRC errati: %1").arg(nome);
    }
    restanti -= prodotti;
    return {};
}

QString controllaProgrammi(const QList<Voce>& voci) {
    for (const QString& programma : programmiRichiesti) {
        const auto trovato = std::find_if(voci.begin(), voci.end(), [&](const Voce& v) {
            return v.nome == programma.toLatin1();
        });
        if (trovato == voci.end()) {
            return QStringLiteral("manca il programma %1").arg(programma);
        }
        // Stricter than controllaTipo: an entry without a mode is refused here, as its type is not
        // that of a regular file. 0100755 passes; 0100644 lacks the owner's execute bit and fails.
        if ((trovato->modo & maschera) != tipoFile || !(trovato->modo & eseguibileProprietario)) {
            return QStringLiteral("il programma %1 non è un file eseguibile").arg(programma);
        }
    }
    return {};
}

QString controlla(const Byte& b, const LimitiArchivio& limiti) {
    Fine fine;
    if (QString motivo = trovaFine(b, fine); !motivo.isEmpty()) {
        return motivo;
    }
    // Checked before the loop, so the number of entries read and kept is bounded.
    if (fine.voci > limiti.voci) {
        return QStringLiteral("troppe voci nell'archivio: %1").arg(fine.voci);
    }
    QList<Voce> voci;
    QSet<QByteArray> nomi;
    qint64 p = fine.inizio;
    for (int i = 0; i < fine.voci; ++i) {
        Voce v;
        if (QString motivo = leggiVoce(b, p, v); !motivo.isEmpty()) {
            return motivo;
        }
        // With two entries of one name, the one left on disk would depend on the order of
        // unpacking.
        if (nomi.contains(v.nome)) {
            return QStringLiteral("nome ripetuto: %1").arg(QString::fromLatin1(v.nome));
        }
        nomi.insert(v.nome);
        voci.append(v);
    }
    // The entries must fill exactly the length the end record gives, with no bytes over and none
    // short.
    if (p != qint64(fine.inizio) + fine.lunghezza) {
        return QStringLiteral("indice dell'archivio danneggiato");
    }
    qint64 restanti = limiti.byte;
    for (Voce& v : voci) {
        if (QString motivo = controllaIntestazione(b, fine, v); !motivo.isEmpty()) {
            return motivo;
        }
        if (QString motivo = controllaDati(b, v, restanti); !motivo.isEmpty()) {
            return motivo;
        }
    }
    return controllaProgrammi(voci);
}

} // namespace

// Tests the size before anything is parsed. `archivio` stays alive for the whole call, which the
// Byte view relies on.
EsitoArchivio controllaArchivio(const QByteArray& archivio, const LimitiArchivio& limiti) {
    if (archivio.size() > limiti.archivio()) {
        return {QStringLiteral("archivio troppo grande")};
    }
    // Fewer than 22 bytes cannot hold an end record.
    if (archivio.size() < lunghezzaFine) {
        return {QStringLiteral("non è un archivio zip")};
    }
    return {controlla(Byte(reinterpret_cast<const uchar*>(archivio.constData()), archivio.size()),
                      limiti)};
}

} // namespace orvella::shell
