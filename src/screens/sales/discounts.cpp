// Discounts on the sales screen: the article discount keys of the home panel
// (scontoPerc1, scontoVal1: right sconto_articoli), the subtotal discount keys
// of Frame4 (scontoPerc2, scontoVal2: right sconto_totale), and the subtotal
// percent discount (the key's or the customer's) that movim recomputes after
// every line. The rules are the plain functions of closing/discounts.h.
//
// Each key is down while its discount stands; pressed again it takes back the
// line it wrote, and only that line (the receipt's grid may have deleted or
// renumbered others meanwhile). It checks its right only when it gives a
// discount; refused: the key released, the code box emptied, the focus to
// the code box.
//
// The value is the preset of the key's rule in funzioni (read at every
// press) or, with a preset of 0 or no row, the amount typed in the code box:
// a percent as typed, an amount in cents when typed without a comma (150 is
// 1,50). A value no discount can take (a percent above 100, an amount above
// the line, a discount above what the receipt still totals, so that no
// discount takes the total below 0) is refused with its message and writes
// nothing.
//
// An article discount goes on the receipt's last line, the sale just rung up
// (its unit price is the base of the percent, whatever its quantity); its key
// is enabled while that line can take one and the rule is in force today.

#include "closing/discounts.h"

#include "core/db/transazione.h"
#include "core/format/format.h"
#include "sales/code_entry.h"
#include "sales/sale_engine.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

namespace k = records::TipoRecord;
using closing::RegolaSconto;

// A discount line's code: the first 13 characters of its key's caption.
QString codiceTasto(const forms::MyCommandButton* tasto) {
    return tasto->caption().left(13);
}

} // namespace

// ------------------------------------------------------------------ keys

void ven02c::scontoPerc1_Click() {
    premiScontoArticolo(true);
}

void ven02c::scontoVal1_Click() {
    premiScontoArticolo(false);
}

void ven02c::scontoPerc2_Click() {
    premiScontoTotale(true);
}

void ven02c::scontoVal2_Click() {
    premiScontoTotale(false);
}

void ven02c::premiScontoArticolo(bool percentuale) {
    forms::MyCommandButton* tasto = percentuale ? scontoPerc1 : scontoVal1;
    bool& attivo = percentuale ? scontoPercArticoloAttivo : scontoValArticoloAttivo;
    std::optional<std::int64_t>& riga =
        percentuale ? inCorso.rigaScontoPercArticolo : inCorso.rigaScontoValArticolo;
    const int tipo = percentuale ? k::rigaScontoPerc : k::rigaScontoValore;
    // The next sale is described as before, whatever was typed (an N X V
    // amount sets a quantity).
    const sales::Ripristina corrente(records::RigaCorrente);

    if (attivo) {
        // The take-back: no right, no preset.
        eliminaSconto(riga, tipo);
        attivo = false;
        riarmaScontiArticolo();
        fineSconto();
        return;
    }
    const auto base = closing::ultimaRigaScontabile(*db_, records::ScontrinoCorrente.bnumer,
                                                    records::ScontrinoCorrente.bannoc);
    if (!base) {
        // No sale line to take it: the keys follow the receipt again.
        rifiutaSconto(tasto, false);
        riarmaScontiArticolo();
        return;
    }
    if (!permesso(sales::Permesso::scontoArticoli)) {
        rifiutaSconto(tasto, true);
        return;
    }
    const auto valore = valoreSconto(
        percentuale ? RegolaSconto::percArticolo : RegolaSconto::valArticolo, tasto, base->totrig);
    if (!valore || oltreIlTotale(tasto, percentuale ? -closing::importoScontoPerc(
                                                          base->prezzo, valore->percentuale)
                                                    : valore->importo))
        return;
    riga = percentuale ? scontoPercArticolo(*base, valore->percentuale)
                       : scontoValArticolo(valore->importo);
    if (riga) {
        if (!percentuale)
            inCorso.importoSconto = valore->importo;
        attivo = true;
        // movim has disabled both keys (a discount line takes no discount):
        // this one stays at hand for the take-back, the other stays off.
        tasto->setEnabled(true);
        tasto->setLatched(true);
    } else {
        riarmaScontiArticolo();
    }
    fineSconto();
}

void ven02c::premiScontoTotale(bool percentuale) {
    forms::MyCommandButton* tasto = percentuale ? scontoPerc2 : scontoVal2;
    bool& attivo = percentuale ? inCorso.scontoPercTotaleAttivo : inCorso.scontoValTotaleAttivo;
    std::optional<std::int64_t>& riga =
        percentuale ? inCorso.rigaScontoPercTotale : inCorso.rigaScontoValTotale;
    const int tipo = percentuale ? k::rigaScontoPerc : k::rigaScontoValore;
    const sales::Ripristina corrente(records::RigaCorrente);

    if (attivo) {
        // The take-back: nothing is recomputed after it.
        eliminaSconto(riga, tipo);
        attivo = false;
        tasto->setLatched(false);
        fineSconto();
        return;
    }
    if (!permesso(sales::Permesso::scontoTotale)) {
        rifiutaSconto(tasto, true);
        return;
    }
    const std::int64_t base =
        percentuale ? 0
                    : closing::totaleScontabile(*db_, records::ScontrinoCorrente.bnumer,
                                                records::ScontrinoCorrente.bannoc);
    const auto valore =
        valoreSconto(percentuale ? RegolaSconto::percTotale : RegolaSconto::valTotale, tasto, base);
    if (!valore)
        return;
    if (percentuale &&
        oltreIlTotale(tasto, -closing::importoScontoPerc(
                                 closing::subtotaleVendite(*db_, records::ScontrinoCorrente.bnumer,
                                                           records::ScontrinoCorrente.bannoc),
                                 valore->percentuale)))
        return;
    std::optional<std::int64_t> scritta;
    if (percentuale) {
        inCorso.percentualeSconto = valore->percentuale;
        riga.reset(); // the line to follow the receipt is the one written now
        scontoPercTotale(closing::descrizioneScontoPerc(valore->percentuale, false),
                         codiceTasto(tasto));
        scritta = inCorso.rigaScontoPercTotale;
    } else {
        scritta = scontoValTotale(valore->importo);
        if (scritta) {
            inCorso.importoSconto = valore->importo;
            riga = scritta;
        }
    }
    attivo = scritta.has_value();
    tasto->setLatched(attivo);
    fineSconto();
}

std::optional<ven02c::ValoreSconto>
ven02c::valoreSconto(RegolaSconto regola, forms::MyCommandButton* tasto, std::int64_t base) {
    const bool percentuale =
        regola == RegolaSconto::percTotale || regola == RegolaSconto::percArticolo;
    const bool totale = regola == RegolaSconto::percTotale || regola == RegolaSconto::valTotale;
    const QString& msgOltre = totale ? closing::msgOltreTotale : closing::msgOltreArticolo;
    const auto rifiuta = [&](const QString& messaggio, bool svuota) {
        ShowMsg(messaggio, vbCritical, this);
        rifiutaSconto(tasto, svuota);
        return std::optional<ValoreSconto>();
    };
    ValoreSconto valore;

    // A preset counts whatever the code box holds.
    if (const double preset = closing::presetSconto(*db_, regola); preset != 0) {
        std::optional<QString> rifiuto;
        if (percentuale) {
            valore.percentuale = preset;
            rifiuto = closing::rifiutoPresetPercentuale(preset);
        } else {
            valore.importo = format::centesimiDaEuro(preset);
            rifiuto = preset < 0 ? closing::msgPresetNonValido
                                 : closing::rifiutoImporto(valore.importo, base, msgOltre);
        }
        if (rifiuto)
            return rifiuta(*rifiuto, false);
        return valore;
    }

    // The value typed: a blank box (for the subtotal percent also a value of
    // 0) is told what to type and keeps its text.
    const QString testo = eanw->text().trimmed();
    const bool zero = regola == RegolaSconto::percTotale && format::numeroItaliano(testo) == 0.0;
    if (testo.isEmpty() || zero) {
        ShowMsg(percentuale
                    ? (totale ? closing::msgPercentualeTotale : closing::msgPercentualeArticolo)
                    : closing::msgImportoSconto,
                vbInformation, this);
        rifiutaSconto(tasto, false);
        return std::nullopt;
    }
    controllaImporto(!percentuale);
    if (eanw->text().isEmpty()) {
        // Refused with its message by the amount check.
        rifiutaSconto(tasto, true);
        return std::nullopt;
    }
    std::optional<QString> rifiuto;
    if (percentuale) {
        valore.percentuale = format::numeroItaliano(eanw->text()).value_or(0);
        rifiuto = closing::rifiutoPercentuale(valore.percentuale);
    } else {
        valore.importo = sales::importoCasella(eanw->text());
        rifiuto = closing::rifiutoImporto(valore.importo, base, msgOltre);
    }
    if (rifiuto)
        return rifiuta(*rifiuto, true);
    return valore;
}

bool ven02c::oltreIlTotale(forms::MyCommandButton* tasto, std::int64_t sconto) {
    const std::int64_t totale = closing::totaleScontabile(*db_, records::ScontrinoCorrente.bnumer,
                                                          records::ScontrinoCorrente.bannoc);
    if (sconto <= totale)
        return false;
    ShowMsg(closing::msgOltreTotale, vbCritical, this);
    rifiutaSconto(tasto, true);
    return true;
}

void ven02c::rifiutaSconto(forms::MyCommandButton* tasto, bool svuota) {
    tasto->setLatched(false);
    if (svuota)
        eanw->clear();
    focusCodice();
}

void ven02c::fineSconto() {
    tot2w->setCaption(totcow->text());
    eanw->clear();
    focusCodice();
}

// --------------------------------------------------------------- writers

std::optional<std::int64_t> ven02c::scontoPercArticolo(const closing::RigaScontabile& riga,
                                                       double percentuale) {
    return scriviSconto(k::rigaScontoPerc, closing::importoScontoPerc(riga.prezzo, percentuale),
                        closing::descrizioneScontoPerc(percentuale, true),
                        codiceTasto(scontoPerc1));
}

std::optional<std::int64_t> ven02c::scontoValArticolo(std::int64_t importo) {
    return scriviSconto(k::rigaScontoValore, -importo, closing::descrizioneScontoValArticolo,
                        codiceTasto(scontoVal1));
}

void ven02c::scontoPercTotale(const QString& descrizione, const QString& codice) {
    const std::int64_t importo = closing::importoScontoPerc(
        closing::subtotaleVendite(*db_, records::ScontrinoCorrente.bnumer,
                                  records::ScontrinoCorrente.bannoc),
        inCorso.percentualeSconto);
    if (const auto riga = scriviSconto(k::rigaScontoPerc, importo, descrizione, codice))
        inCorso.rigaScontoPercTotale = riga;
}

std::optional<std::int64_t> ven02c::scontoValTotale(std::int64_t importo) {
    return scriviSconto(k::rigaScontoValore, -importo, closing::descrizioneScontoValTotale,
                        codiceTasto(scontoVal2));
}

std::optional<std::int64_t> ven02c::scriviSconto(int tiporecord, std::int64_t importo,
                                                 const QString& descrizione,
                                                 const QString& codice) {
    const int bnumer = records::ScontrinoCorrente.bnumer;
    const int bannoc = records::ScontrinoCorrente.bannoc;
    const int bns = closing::prossimoNumero(*db_, bnumer, bannoc);
    {
        // The line before the discount stays described in RigaCorrente.
        const sales::Ripristina riga(records::RigaCorrente);
        records::RigaCorrente.prezzoRiga = importo;
        records::RigaCorrente.quantitaRiga = 1;
        records::RigaCorrente.descrizioneRiga = descrizione;
        records::RigaCorrente.codrep = 1;
        records::RigaCorrente.eanrig = codice;
        records::RigaCorrente.tiporecord = tiporecord;
        movimSconto();
    }
    // None when movim refused the line.
    return closing::rigaNumero(*db_, bnumer, bannoc, bns);
}

// ------------------------------------------------------------ take-backs

void ven02c::eliminaSconto(std::optional<std::int64_t>& riga, int tiporecord) {
    const int bnumer = records::ScontrinoCorrente.bnumer;
    const int bannoc = records::ScontrinoCorrente.bannoc;
    if (riga) {
        try {
            // The line and the numbering of the lines left in one commit.
            db::Transazione transazione(*db_);
            if (closing::eliminaSconto(*db_, *riga, bnumer, bannoc, tiporecord))
                rinumeraRighe();
            transazione.commit();
        } catch (const db::Errore&) {
            mostraScontrino(); // the receipt as the journal still holds it
            throw;
        }
        riga.reset();
    }
    movimenti->requery();
    aggiornaGriglia();
    caltot(); // and vedo
    if (movimenti->eof()) {
        records::ScontrinoCorrente.statoscontrino = "C";
        salvaStatoScontrino();
    }
}

void ven02c::verificaSconti() {
    const int bnumer = records::ScontrinoCorrente.bnumer;
    const int bannoc = records::ScontrinoCorrente.bannoc;
    // A discount stands only with its line.
    const auto senzaRiga = [&](std::optional<std::int64_t>& riga, int tiporecord) {
        if (riga && !closing::scontoPresente(*db_, *riga, bnumer, bannoc, tiporecord))
            riga.reset();
        return !riga;
    };
    if (senzaRiga(inCorso.rigaScontoPercArticolo, k::rigaScontoPerc))
        scontoPercArticoloAttivo = false;
    if (senzaRiga(inCorso.rigaScontoValArticolo, k::rigaScontoValore))
        scontoValArticoloAttivo = false;
    if (senzaRiga(inCorso.rigaScontoPercTotale, k::rigaScontoPerc) &&
        inCorso.scontoPercTotaleAttivo) {
        // Also the customer's: the key may give a percent again.
        inCorso.scontoPercTotaleAttivo = false;
        scontoPerc2->setLatched(false);
        scontoPerc2->setEnabled(true);
    }
    if (senzaRiga(inCorso.rigaScontoValTotale, k::rigaScontoValore) &&
        inCorso.scontoValTotaleAttivo) {
        inCorso.scontoValTotaleAttivo = false;
        scontoVal2->setLatched(false);
    }
    riarmaScontiArticolo();
}

// ------------------------------------------------------- article keys

void ven02c::riarmaScontiArticolo() {
    const bool perc = scontoPercArticoloAttivo;
    const bool val = scontoValArticoloAttivo;
    rigaScontabile = !perc && !val &&
                     closing::ultimaRigaScontabile(*db_, records::ScontrinoCorrente.bnumer,
                                                   records::ScontrinoCorrente.bannoc)
                         .has_value();
    // As movim leaves them: up when the line can take a discount.
    scontoPerc1->setLatched(!rigaScontabile);
    scontoVal1->setLatched(!rigaScontabile);
    abilitaScontiArticolo();
    // A discount standing on the line keeps its key at hand for the take-back.
    if (perc)
        scontoPerc1->setEnabled(true);
    if (val)
        scontoVal1->setEnabled(true);
}

void ven02c::fermaScontiArticolo() {
    rigaScontabile = false;
    scontoPercArticoloAttivo = false;
    scontoValArticoloAttivo = false;
    scontoPerc1->setLatched(false);
    scontoVal1->setLatched(false);
    abilitaScontiArticolo();
}

// ------------------------------------------- the subtotal percent line

std::optional<std::int64_t> ven02c::rigaScontoTotale() {
    std::optional<std::int64_t>& riga = inCorso.rigaScontoPercTotale;
    if (!riga || !closing::scontoPresente(*db_, *riga, records::ScontrinoCorrente.bnumer,
                                          records::ScontrinoCorrente.bannoc, k::rigaScontoPerc))
        riga = closing::rigaScontoTotale(*db_, records::ScontrinoCorrente.bnumer,
                                         records::ScontrinoCorrente.bannoc);
    return riga;
}

void ven02c::ricalcolaScontoPerc() {
    // With no such line only the refreshes run.
    if (const auto riga = rigaScontoTotale())
        closing::ricalcolaScontoPerc(*db_, *riga, records::ScontrinoCorrente.bnumer,
                                     records::ScontrinoCorrente.bannoc, inCorso.percentualeSconto);
    movimenti->requery();
    aggiornaGriglia();
    caltot(); // and vedo
}

} // namespace orvella
