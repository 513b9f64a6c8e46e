/*
 * Builds the drawer documents for three protocols and the drawer opening for two, and hands the
 * builders to the printer dispatch. Only the XONXOFFc document depends on the receipt width: it
 * measures its amount lines before composing any command, and returns a refusal in place of
 * commands when one does not fit. The other two encode the amounts without a layout and leave out
 * the title and the shop header.
 */
#include "printing/drawer_documents.h"

#include "core/format/number_text.h"
#include "core/records/printer_type.h"
#include "printing/printed_layout.h"
#include "printing/printer_text.h"
#include "printing/serial/serial_commands.h"

#include <numeric>

namespace orvella::printing {
namespace {

// The switch has no default, and the empty text after it is reached only by a value outside the
// three kinds. A new kind needs its case here, or its document prints a blank title.
QString titolo(GenereCassetto genere) {
    switch (genere) {
    case GenereCassetto::Prelievo:
        return QStringLiteral("PRELIEVO CONTANTI");
    case GenereCassetto::Versamento:
        return QStringLiteral("VERSAMENTO CONTANTI");
    case GenereCassetto::FondoCassa:
        return QStringLiteral("FONDO CASSA");
    }
    return {};
}

// The operator as the drawer documents print it: the stored 30 characters.
QString operatoreCassetto(const DocumentoCassetto& d) {
    // The last argument also cuts, so the result is exactly 30 characters whether the name is
    // shorter or longer.
    return testoStampato(d.operatore).leftJustified(30, u' ', true);
}

// The amount lines and the total line laid out on W, or, when one does not
// fit, why: the widest line and the width it needs.
struct RigaImporto {
    QString etichetta;
    QString importo;
};

// Looks for the line that lacks the most room, counting missing columns as negative blanks. On 12
// columns, CONTANTI with 25,50 needs 13 and gives -1, while T O T A L E with 25,50 needs 16 and
// gives -4; the message then names the total and asks for 12 - (-4) = 16.
std::optional<Esito> nonEntrano(const std::vector<RigaImporto>& righe, int larghezza) {
    const RigaImporto* larga = nullptr;
    int spazi = 0;
    // Starting from 0 with a strict comparison accepts a line that fills the width with no blank
    // left, and keeps the first of two equally wide lines.
    for (const RigaImporto& r : righe) {
        if (const int s = spaziTra(r.etichetta, r.importo, larghezza); s < spazi) {
            spazi = s;
            larga = &r;
        }
    }
    if (!larga) {
        return std::nullopt;
    }
    return Esito::fallito(
        Causa::RigaTroppoLarga,
        QStringLiteral("La riga \"%1 %2\" non entra nella larghezza di stampa di %3 caratteri: "
                       "ne servono almeno %4. Il documento non è stato stampato; far correggere "
                       "la larghezza della riga di stampa della cassa.")
            .arg(larga->etichetta, larga->importo)
            .arg(larghezza)
            .arg(larghezza - spazi));
}

} // namespace

ComandiSeriali documentoCassettoXONXOFFc(GenereCassetto genere, const DocumentoCassetto& d) {
    if (d.importi.empty()) {
        return {};
    }
    const int w = d.largScontrino;
    const QString contanti = QStringLiteral("CONTANTI");
    std::vector<RigaImporto> righe;
    for (const std::int64_t importo : d.importi) {
        righe.push_back({contanti, format::testoImporto(importo)});
    }
    // The starting value sets the type of the sum: a plain 0 would add the cents in int, which
    // commonly ends at 2147483647.
    const RigaImporto totale{
        QStringLiteral("T O T A L E"),
        format::testoImporto(std::accumulate(d.importi.begin(), d.importi.end(), std::int64_t{0}))};
    // The total joins the check through this copy only, because righe is printed in the item loop
    // and the total belongs after the second row of dashes.
    std::vector<RigaImporto> tutte = righe;
    tutte.push_back(totale);
    // The check comes before the first command, so a refused document has no half-built list to
    // send.
    if (auto errore = nonEntrano(tutte, w)) {
        return ComandiSeriali::nonCostruiti(*errore);
    }
    const QByteArray trattini = serial::rigaTesto(lineaTrattini(32));
    QList<QByteArray> comandi{serial::inizioNonFiscale};
    comandi += intestazioneXONXOFFc(d.azienda, w);
    comandi.append(serial::rigaTesto(titolo(genere)));
    for (const RigaImporto& r : righe) {
        comandi.append(serial::rigaTesto(allineato(r.etichetta, r.importo, w)));
    }
    comandi.append(trattini);
    comandi.append(serial::rigaTesto(QStringLiteral("OPERATORE: ") + operatoreCassetto(d)));
    comandi.append(serial::rigaTesto(QStringLiteral("CASSA NUM. ") + QString::number(d.nrcassa)));
    comandi.append(
        serial::rigaTesto(QStringLiteral("RIFERIMENTO NUM. ") + QString::number(d.bnumer)));
    comandi.append(trattini);
    comandi.append(serial::rigaTesto(allineato(totale.etichetta, totale.importo, w)));
    comandi.append(serial::fineNonFiscale);
    return comandi;
}

QList<QByteArray> documentoCassettoXONXOFF(GenereCassetto genere, const DocumentoCassetto& d) {
    if (d.importi.empty()) {
        return {};
    }
    // Just the withdrawal has its own opening; the float shares the deposit's, so the two cannot
    // be told apart on this printer.
    QByteArray comando = genere == GenereCassetto::Prelievo ? "11M" : "10M";
    // The payments are joined into one string and closed by a single equals sign: a withdrawal of
    // 500 cents gives 11M500H1T=.
    for (const std::int64_t importo : d.importi) {
        comando += serial::pagamento(importo, 1);
    }
    return {comando + '='};
}

QList<axon::Record> documentoCassettoAXON(GenereCassetto genere, const DocumentoCassetto& d) {
    if (d.importi.empty()) {
        return {};
    }
    QList<axon::Record> records{genere == GenereCassetto::Prelievo ? axon::Record("6/1")
                                                                   : axon::Record("6/0")};
    // The amount is written as a decimal number, not in the printed form with a comma: 1050 cents
    // become 10.5.
    for (const std::int64_t importo : d.importi) {
        records.append(axon::Record("5/1/").numero(axon::decimale(importo)).fisso("////"));
    }
    records.append(axon::Record("j/Operatore: ")
                       .testo(operatoreCassetto(d), 20)
                       .fisso("/Cassa num. ")
                       .numero(QString::number(d.nrcassa))
                       .fisso("/////0"));
    // This record has the shape of the amount records but a fixed 0; it stands for no journal line
    // and follows the operator record.
    records.append(axon::Record("5/1/0////"));
    return records;
}

QList<QByteArray> comandiApriCassettoXONXOFFc() {
    return {serial::cassetto};
}

QList<axon::Record> recordApriCassettoAXON() {
    return {axon::Record("q/2")};
}

Esito stampaDocumentoCassetto(const Stampante& stampante, GenereCassetto genere,
                              const DocumentoCassetto& d) {
    // The lambdas capture the parameters by reference, genere included, so they are valid only
    // during this call.
    return stampa(
        stampante,
        {.customSeriale = [&] { return documentoCassettoXONXOFFc(genere, d); },
         .axon = [&] { return documentoCassettoAXON(genere, d); },
         .xonxoff = [&] { return documentoCassettoXONXOFF(genere, d); },
         .suEpsonFp81 = true, // this printer prints nothing: there is nothing to send
         .senzaDocumento = Esito::fallito(
             Causa::DocumentoNonPrevisto,
             QStringLiteral("La stampante configurata (tipo %1) non stampa i documenti di cassa.")
                 .arg(records::testoTipoPorta(stampante.tipoporta)))});
}

// Neither xonxoff nor suEpsonFp81 is set here, which is why types "4" and "2" end in the refusal,
// although stampaDocumentoCassetto accepts both.
Esito apriCassetto(const Stampante& stampante) {
    return stampa(stampante,
                  {.customSeriale = comandiApriCassettoXONXOFFc,
                   .axon = recordApriCassettoAXON,
                   .senzaDocumento = Esito::fallito(
                       Causa::DocumentoNonPrevisto,
                       QStringLiteral("La stampante configurata non apre il cassetto."))});
}

} // namespace orvella::printing
