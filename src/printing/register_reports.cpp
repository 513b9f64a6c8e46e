/*
 * Builds the department and operator reports in two stages. The rows first become a
 * protocol-neutral title with groups of text lines, then one of two renderers turns these into
 * serial commands or command-file records. A change of wording therefore reaches both printer
 * types, while framing and blank lines belong to the renderers. The two entry points at the end
 * hand both variants to the printer dispatch.
 */
#include "printing/register_reports.h"

#include "core/format/number_text.h"
#include "printing/printed_layout.h"
#include "printing/printer_dispatch.h"
#include "printing/serial/serial_commands.h"

namespace orvella::printing {
namespace {

// A report as its protocols print it: a title, then per row a group of lines
// (its name first).
struct Report {
    QString titolo;
    std::vector<QStringList> gruppi;
};

// Trimming comes before the cut, so leading blanks in the stored name do not use up the 32
// characters.
QString nome(const QString& testo) {
    return testoStampato(testo).trimmed().left(32);
}

// An absent value gives an empty text, unlike a stored zero, which prints as 0,00; the caller's
// label is printed in both cases.
QString importo(const std::optional<std::int64_t>& centesimi) {
    return centesimi ? format::testoImporto(*centesimi) : QString();
}

QString intero(const std::optional<double>& valore) {
    return valore ? format::testoIntero(*valore) : QString();
}

Report reparti(const ReportReparti& r) {
    Report report{QStringLiteral("    STAMPA TOTALI REGISTRI"), {}};
    for (const RigaReparto& riga : r.reparti) {
        // The order inside the braces is the printed order, and the renderers send a group's lines
        // just as they stand. A new line added here appears in both protocols.
        report.gruppi.push_back({nome(riga.descrizione),
                                 QStringLiteral("Cod.Rep.: %1 - IVA: %2")
                                     .arg(QString::number(riga.codice), testoStampato(riga.iva)),
                                 QStringLiteral("Tot.Incasso: ") + importo(riga.incasso),
                                 QStringLiteral("Tot.Quantità: ") + intero(riga.quantita)});
    }
    return report;
}

// `dopoCodice`: what follows the operator's code (a blank in the command file).
Report operatori(const ReportOperatori& r, const QString& dopoCodice) {
    Report report{QStringLiteral("   STAMPA MOVIMENTI OPERATORI"), {}};
    for (const RigaOperatore& riga : r.operatori) {
        report.gruppi.push_back(
            {nome(riga.nome),
             QStringLiteral("Cod.Operatore: ") + QString::number(riga.codice) + dopoCodice,
             QStringLiteral("Tot.Incasso: ") + importo(riga.incasso),
             QStringLiteral("Tot.Scontrini: ") + intero(riga.scontrini),
             QStringLiteral("Tot.Scontr.Annull.: ") + intero(riga.annullati)});
    }
    return report;
}

// Frames the report as one non-fiscal document: the opening command must come first and the
// closing one last, with an empty line after the title and after each group. A report without rows
// still sends header, title and frame.
QList<QByteArray> comandiReport(const std::optional<DatiAzienda>& azienda, const Report& report) {
    QList<QByteArray> comandi{serial::inizioNonFiscale};
    comandi += intestazioneXONXOFFc(azienda, 32).mid(0, 6); // without the "EURO" line
    comandi.append(serial::rigaTesto(report.titolo));
    comandi.append(serial::rigaVuota());
    for (const QStringList& gruppo : report.gruppi) {
        for (const QString& riga : gruppo) {
            comandi.append(serial::rigaTesto(riga));
        }
        comandi.append(serial::rigaVuota());
    }
    comandi.append(serial::fineNonFiscale);
    return comandi;
}

// Mirrors comandiReport record by record, with w/1/1/ in the place of the empty line. It takes no
// shop data, which is why this variant has no header.
QList<axon::Record> recordReport(const Report& report) {
    QList<axon::Record> records{axon::Record("7/1/1/").testo(report.titolo),
                                axon::Record("w/1/1/")};
    for (const QStringList& gruppo : report.gruppi) {
        for (const QString& riga : gruppo) {
            records.append(axon::Record("7/1/1/").testo(riga));
        }
        records.append(axon::Record("w/1/1/"));
    }
    records.append(axon::Record("m/"));
    return records;
}

// The argument completes the Italian sentence shown as the cause, so it must bring its own
// article, as in "il report dei reparti".
Esito senzaReport(const QString& documento) {
    return Esito::fallito(Causa::DocumentoNonPrevisto,
                          QStringLiteral("La stampante configurata non stampa %1.").arg(documento));
}

} // namespace

QList<QByteArray> documentoRepartiXONXOFFc(const ReportReparti& r) {
    return comandiReport(r.azienda, reparti(r));
}

QList<axon::Record> documentoRepartiAXON(const ReportReparti& r) {
    return recordReport(reparti(r));
}

QList<QByteArray> documentoOperatoriXONXOFFc(const ReportOperatori& r) {
    // The empty suffix ends the line at the operator's code; the command-file variant below passes
    // a blank instead.
    return comandiReport(r.azienda, operatori(r, {}));
}

QList<axon::Record> documentoOperatoriAXON(const ReportOperatori& r) {
    return recordReport(operatori(r, QStringLiteral(" ")));
}

Esito stampaReparti(const Stampante& stampante, const ReportReparti& r) {
    // The builders hold the report by reference, so they may run only while the caller's report is
    // alive. The failure outcome, by contrast, is built on every call, even when the printer's
    // type has a report.
    return stampa(stampante,
                  {.customSeriale = [&r] { return documentoRepartiXONXOFFc(r); },
                   .axon = [&r] { return documentoRepartiAXON(r); },
                   .senzaDocumento = senzaReport(QStringLiteral("il report dei reparti"))});
}

Esito stampaOperatori(const Stampante& stampante, const ReportOperatori& r) {
    return stampa(stampante,
                  {.customSeriale = [&r] { return documentoOperatoriXONXOFFc(r); },
                   .axon = [&r] { return documentoOperatoriAXON(r); },
                   .senzaDocumento = senzaReport(QStringLiteral("il report degli operatori"))});
}

} // namespace orvella::printing
