/*
 * Builds the copy of a stored receipt for two printer protocols and sends it through the printer
 * dispatch. Both builders take their item lines from articoli and their payment lines from
 * pagamenti and primaDiTipo, so a change in these helpers shows on both printers. The opening and
 * closing commands, and the place and source of the operator lines, belong to each builder. The
 * receipt is only read, through const references.
 */
#include "printing/courtesy_reprint.h"

#include "core/format/number_text.h"
#include "core/records/line_kinds.h"
#include "printing/printed_layout.h"
#include "printing/printer_dispatch.h"
#include "printing/printer_text.h"
#include "printing/serial/serial_commands.h"

#include <cmath>

namespace orvella::printing {
namespace {

using namespace records::TipoRecord;

constexpr int colonne = 32;

// A line of the copy as both protocols print it, before its encoder.
struct Voce {
    std::optional<QString> quantita; // the quantity line, without the AXON blank
    QString descrizione;             // the description line
};

// The lines of the sale and discount kinds, with the pieces they count.
struct Articoli {
    std::vector<Voce> voci;
    long long pezzi = 0;
};

// Lays out the item lines and counts their pieces in one pass. Rounding happens inside the loop,
// so the count can differ from the rounded sum: three lines of 0.5 go 0.5 to 0 each time and count
// 0, while their sum 1.5 would round to 2.
Articoli articoli(const RistampaScontrino& r) {
    Articoli a;
    double pezzi = 0;
    for (const RigaRistampa& riga : r.righe) {
        // The total, tender and change rows have kinds from 13 to 18; without this test they would
        // print as items and their quantities would enter the piece count.
        if (riga.tiporecord >= 10) {
            continue;
        }
        // The count is whole after each line, an exact half to the even
        // neighbour (the default rounding mode).
        pezzi = std::nearbyint(pezzi + riga.quantita);
        Voce voce;
        // A quantity of 1, a fraction below it such as 0.5, or a negative one gets no quantity
        // line; the description line then shows just the line's amount.
        if (riga.quantita > 1) {
            voce.quantita = format::testoQuantita(riga.quantita) + QStringLiteral("  X      ") +
                            format::testoImporto(riga.prezzo);
        }
        // The cut comes after testoStampato, so the 20 characters are those of the prepared text.
        // It leaves 12 of the 32 columns for blanks and amount.
        voce.descrizione = allineato(testoStampato(riga.descrizione).left(20),
                                     format::testoImporto(riga.totrig), colonne);
        a.voci.push_back(voce);
    }
    // The cast drops no fraction, since nearbyint left a whole number after the last item.
    a.pezzi = static_cast<long long>(pezzi);
    return a;
}

struct Pagamento {
    int tiporecord;
    const char* etichetta;
};
// The order here is the print order on both printers. In the AXON copy it also decides which row
// supplies the operator lines, so moving an entry changes more than the layout.
constexpr Pagamento pagamenti[] = {{rigaTotale, "T O T A L E"}, {rigaTickets, "TICKET"},
                                   {rigaCartaCredito, "CARTA"}, {rigaBancomat, "BANCOMAT"},
                                   {rigaContanti, "CONTANTI"},  {rigaResto, "RESTO"}};

// The pointer refers into r.righe and holds only while that vector is alive and unchanged. Of two
// rows of kind 17, the second is not printed and its amount is not added to the first.
const RigaRistampa* primaDiTipo(const RistampaScontrino& r, int tiporecord) {
    for (const RigaRistampa& riga : r.righe) {
        if (riga.tiporecord == tiporecord) {
            return &riga;
        }
    }
    return nullptr;
}

// The operator, till and number lines of `riga`.
QStringList riferimento(const RigaRistampa& riga) {
    // An empty value becomes empty text, so its label still prints and the block keeps its three
    // lines.
    auto numero = [](const std::optional<double>& v) {
        return v ? format::testoQuantita(*v) : QString();
    };
    // The label takes 11 characters, and with 21 of the name the line fills the 32 columns
    // exactly. An operator whose stored name is blank prints the label alone; the dashes are for a
    // missing operator.
    return {QStringLiteral("OPERATORE: ") + (riga.operatore
                                                 ? testoStampato(*riga.operatore).trimmed().left(21)
                                                 : QStringLiteral("--------")),
            QStringLiteral("CASSA NUM. ") + numero(riga.numcassa),
            QStringLiteral("RIFERIMENTO NUM. ") + numero(riga.bnumer)};
}

const QString puntinato = QStringLiteral("-- - - - - - - -- - - - - - - --");
const QString trattinoSpaziato = QStringLiteral("- - - - - - - - ");

Esito senzaRistampa() {
    return Esito::fallito(
        Causa::DocumentoNonPrevisto,
        QStringLiteral(
            "La stampante configurata non stampa la copia non fiscale dello scontrino."));
}

} // namespace

QList<QByteArray> documentoRistampaXONXOFFc(const RistampaScontrino& r) {
    // This test must stay ahead of righe.front(), which needs at least one row.
    if (r.righe.empty()) {
        return {};
    }
    const QByteArray trattini = serial::rigaTesto(lineaTrattini(colonne));
    QList<QByteArray> comandi{serial::inizioNonFiscale};
    comandi += intestazioneXONXOFFc(r.azienda, colonne);
    const Articoli a = articoli(r);
    for (const Voce& voce : a.voci) {
        if (voce.quantita) {
            comandi.append(serial::rigaTesto(*voce.quantita));
        }
        comandi.append(serial::rigaTesto(voce.descrizione));
    }
    comandi.append(trattini);
    for (const QString& riga : riferimento(r.righe.front())) {
        comandi.append(serial::rigaTesto(riga));
    }
    comandi.append(trattini);
    for (const Pagamento& p : pagamenti) {
        // A kind without a row leaves no line. Payment amounts come from prezzo, whereas the item
        // lines take theirs from totrig.
        if (const RigaRistampa* riga = primaDiTipo(r, p.tiporecord)) {
            comandi.append(serial::rigaTesto(allineato(
                QString::fromUtf8(p.etichetta), format::testoImporto(riga->prezzo), colonne)));
        }
    }
    comandi.append(serial::rigaTesto(QStringLiteral("N. PEZZI ") + QString::number(a.pezzi)));
    comandi.append(serial::fineNonFiscale);
    return comandi;
}

QList<axon::Record> documentoRistampaAXON(const RistampaScontrino& r) {
    if (r.righe.empty()) {
        return {};
    }
    auto riga = [](const QString& testo) {
        return axon::Record("7/1/1/").testo(testo);
    };
    const Intestazione intestata = intestazione(r.azienda, colonne);
    QList<axon::Record> records{axon::Record("7/1/2/").testo(intestata.nome),
                                riga(intestata.indirizzo),
                                riga(intestata.localita),
                                riga(intestata.partitaIva),
                                riga(puntinato),
                                riga(intestata.euro)};
    const Articoli a = articoli(r);
    for (const Voce& voce : a.voci) {
        if (voce.quantita) {
            records.append(riga(u' ' + *voce.quantita));
        }
        records.append(riga(voce.descrizione));
    }
    records.append(riga(puntinato));
    // Starting at the first row keeps the pointer valid when no payment row is found. Last means
    // last in the pagamenti order, not in the receipt: with rows of kinds 13, 17 and 18, the
    // change row (18) supplies operator, till and number.
    const RigaRistampa* ultimo = &r.righe.front();
    for (const Pagamento& p : pagamenti) {
        const RigaRistampa* trovata = primaDiTipo(r, p.tiporecord);
        if (!trovata) {
            continue;
        }
        ultimo = trovata;
        const QString importo = format::testoImporto(trovata->prezzo);
        // The euro sign and its blank are part of the amount given to allineato, so they use up
        // columns: for 3,60 the 11 characters of the label and the 6 of the amount leave 15
        // blanks.
        if (p.tiporecord == rigaTotale) {
            records.append(axon::Record("7/1/2/").testo(allineato(
                QString::fromUtf8(p.etichetta), QStringLiteral("€ ") + importo, colonne)));
        } else {
            records.append(riga(allineato(QString::fromUtf8(p.etichetta), importo, colonne)));
        }
    }
    records.append(riga(QStringLiteral("NUMERO PEZZI ") + QString::number(a.pezzi)));
    records.append(axon::Record("7/1/3/").testo(trattinoSpaziato));
    records.append(riga(QStringLiteral("ANNOTAZIONE RICEVUTA")));
    for (const QString& testo : riferimento(*ultimo)) {
        records.append(riga(testo));
    }
    records.append(axon::Record("7/1/3/").testo(trattinoSpaziato));
    records.append(axon::Record("m/"));
    return records;
}

// The lambdas hold r by reference, so they must run before this call returns and must not be kept
// for later.
Esito ristampaCortesia(const Stampante& stampante, const RistampaScontrino& r) {
    return stampa(stampante, {.customSeriale = [&r] { return documentoRistampaXONXOFFc(r); },
                              .axon = [&r] { return documentoRistampaAXON(r); },
                              .senzaDocumento = senzaRistampa()});
}

} // namespace orvella::printing
