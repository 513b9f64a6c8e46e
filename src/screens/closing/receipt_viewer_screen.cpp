/*
 * Shows the lines of one receipt and prints a non-fiscal copy of it on request. The receipt is
 * named by SelezioneCorrente.chiaveRistampa, read separately by preparaElenco() for the rows, by
 * caricato() for the caption and by stampa_Click() for the copy. Each of the three copes with an
 * empty key. The grid offers no choice of its own, so the only key with work to do here is
 * RISTAMPA.
 */
#include "screens/closing/receipt_viewer_screen.h"

#include "closing/receipt_archive_db.h"
#include "core/format/date_text.h"
#include "core/records/printer_type.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "printing/courtesy_reprint.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

namespace orvella {

namespace {

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("ristampa02");
    e.caption = QStringLiteral("Visualizza Scontrino");
    e.titolo = QStringLiteral("DETTAGLI SCONTRINO");
    e.colonne = {{0},
                 {2000},
                 {5300},
                 {1000, FormatoColonna::Quantita, aDestra},
                 {1300, FormatoColonna::Importo, aDestra},
                 {1300, FormatoColonna::Importo, aDestra}};
    // RISTAMPA has the role Altro, which brings its click to tastoAltro(); a second key of that
    // role would need telling apart there.
    e.tasti = {
        {"stampa", "RISTAMPA", {0, 6960, 4000, 1560}, RuoloTasto::Altro},
        {"esci", "ESCI", {7950, 6960, 3960, 1560}, RuoloTasto::Esci},
    };
    e.griglia = {0, 480, 11180, 6455};
    e.su = {11160, 480, 750, 3210};
    e.giu = {11160, 3690, 750, 3210};
    return e;
}

const QString domandaRistampa =
    QStringLiteral("Sei sicuro di voler ristampare lo scontrino? La stampa sarà NON fiscale.");

} // namespace

ristampa02::ristampa02() : SchermoElenco(dichiarazione()) {}

void ristampa02::preparaElenco() {
    if (const auto& chiave = records::SelezioneCorrente.chiaveRistampa)
        closing::impostaRigheScontrino(StatoElenco, *chiave);
    else
        closing::impostaRigheScontrino(StatoElenco, {}); // no receipt: an empty grid
}

void ristampa02::caricato() {
    const auto& chiave = records::SelezioneCorrente.chiaveRistampa;
    // Without a receipt the caption stays the declared "Visualizza Scontrino".
    if (!chiave)
        return;
    const closing::TestataScontrino t = closing::testataScontrino(db(), *chiave);
    // A receipt without a number leaves its place empty: "rif. Numero  del " and then the day. The
    // customer part is joined as it comes, with no separator added here.
    setCaption(QStringLiteral("Dettagli Scontrino rif. Numero ") +
               (t.bnumer ? QString::number(*t.bnumer) : QString()) + QStringLiteral(" del ") +
               format::testoData(chiave->giorno) + t.parteCliente);
}

void ristampa02::tastoAltro(const TastoElenco& tasto) {
    (void)tasto; // RISTAMPA, the one key of its kind
    stampa_Click();
}

void ristampa02::stampa_Click() {
    const auto& chiave = records::SelezioneCorrente.chiaveRistampa;
    if (!chiave)
        return;
    // Only an explicit yes goes on; any other answer ends here, before the printer or the archive
    // is read.
    if (ShowMsg(domandaRistampa, vbYesNo + vbQuestion, this) != vbYes)
        return;
    const printing::Stampante stampante = shell::stampanteCassa();
    const records::TipoPorta tipo = stampante.tipoporta;
    // The type is checked before the copy is put together, so an unsupported printer costs no
    // reading of the receipt.
    if (tipo != records::TipoPorta::customSeriale && tipo != records::TipoPorta::axon)
        return; // no copy on the other types
    printing::RistampaScontrino copia = closing::ristampaScontrino(db(), *chiave);
    // The business data are read apart from the receipt and must be in the copy before it goes to
    // the printer.
    copia.azienda = shell::leggiAzienda(db());
    const printing::Esito esito = printing::ristampaCortesia(stampante, copia);
    // Success is silent; only a failure opens a message.
    if (!esito.riuscito())
        ShowMsg(QStringLiteral("ATTENZIONE!!! La copia dello scontrino non è stata stampata: "
                               "%1...")
                    .arg(esito.messaggio),
                vbOKOnly + vbCritical, this);
}

} // namespace orvella
