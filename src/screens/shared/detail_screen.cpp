/*
 * Drives one record's edit screen from load to return, calling the subclass at fixed points.
 * Form_Load fills the choices, reads the record or starts a new one, paints the boxes and then
 * reads the rights that decide CONFERMA. Boxes built through casella() or registra() are kept in
 * caselle_, from which chiaro() and entra() repaint. Both keys leave through ritorna(), which
 * either reloads the list or goes back to the caller. The hand-over behind consegnato() selects
 * the path of the load and, by default, whether ANNULLA asks.
 */
#include "screens/shared/detail_screen.h"

#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

namespace orvella {

// The Form base is built before the member, so dettaglio.nome is still there when it is read; the
// body must use dettaglio_, because the parameter has been moved from by then.
SchermoDettaglio::SchermoDettaglio(Dettaglio dettaglio)
    : Form(dettaglio.nome, 11910, 8520), dettaglio_(std::move(dettaglio)) {
    forms::place(this, 45, 435);
    setCaption(dettaglio_.caption);
    setBackColor(dettaglio_.sfondo);
    setBorder(Border::Fixed);
    setControlBox(false);
    Command1 = tastoArchivio(this, dettaglio_.nomeConferma, "CONFERMA", dettaglio_.conferma);
    Command2 = tastoArchivio(this, dettaglio_.nomeAnnulla, "ANNULLA", dettaglio_.annulla);
    forms::collega(Command1->onClick, this, &SchermoDettaglio::Command1_Click);
    forms::collega(Command2->onClick, this, &SchermoDettaglio::Command2_Click);
}

SchermoDettaglio::~SchermoDettaglio() = default;

db::Database& SchermoDettaglio::db() {
    return db::Database::inUso(db_, records::PercorsiCassa.dbDati);
}

forms::TextBox* SchermoDettaglio::casella(QWidget* parent, const char* nome,
                                          const forms::Twips& dove, int lunghezza,
                                          Tastiera tastiera, int slot) {
    auto* box = new forms::TextBox(parent, QString::fromLatin1(nome), dove);
    box->setMaxLength(lunghezza);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    box->setForeColor(0x00FF0000);
    registra(box, box);
    if (tastiera != Tastiera::Nessuna) {
        // The lock is tested at each click, so a box that bloccaChiave() locks later stops opening
        // its keyboard.
        box->onClick = [this, box, tastiera, slot] {
            if (!modificabile(box)) {
                return; // a locked box takes nothing from the keyboards
            }
            if (tastiera == Tastiera::Numerica) {
                apriTastieraNum(slot, this);
            } else {
                apriTastiera(slot, this);
            }
        };
    }
    return box;
}

void SchermoDettaglio::registra(QWidget* widget, forms::Control* control) {
    caselle_.push_back({widget, control});
    control->setBackColor(coloreBianco);
    // This takes the control's onGotFocus: a subclass that assigns its own handler afterwards
    // loses the focus colour of that box.
    control->onGotFocus = [this, widget] {
        entra(widget);
    };
}

void SchermoDettaglio::chiaro() {
    for (const Registrata& r : caselle_)
        r.control->setBackColor(modificabile(r.widget) ? coloreBianco : coloreGrigio);
}

void SchermoDettaglio::entra(QWidget* casella) {
    // Nothing here repaints a box when it loses the focus, so the previous yellow one is cleared
    // before the new one is lit.
    chiaro();
    for (const Registrata& r : caselle_)
        if (r.widget == casella && modificabile(casella))
            r.control->setBackColor(coloreFocus);
}

void SchermoDettaglio::bloccaChiave() {
    if (chiave_) {
        chiave_->setLocked(true);
        chiave_->setBackColor(coloreGrigio);
    }
}

void SchermoDettaglio::focusSu(QWidget* casella) {
    if (casella && casella->isEnabled()) {
        casella->setFocus();
    }
}

void SchermoDettaglio::rifiuta(const QString& messaggio, QWidget* casella) {
    ShowMsg(messaggio, vbOKOnly + vbCritical, this);
    focusSu(casella);
}

// ------------------------------------------------------------------ load

void SchermoDettaglio::Form_Load() {
    forms::proteggi(this, [this] {
        // Comes first, so that a step below that throws leaves CONFERMA disabled.
        Command1->setEnabled(false); // until the rights are read
        prepara();
        if (consegnato()) {
            if (!carica()) {
                if (!dettaglio_.erroreCaricamento.isEmpty()) {
                    ShowMsg(dettaglio_.erroreCaricamento, vbOKOnly + vbCritical, this);
                }
                // With the hand-over emptied, the default chiediAnnulla() asks before leaving;
                // nuovo() is not run on this path.
                nessunaScelta();
            }
        } else {
            setCaption(dettaglio_.captionNuovo);
            nuovo();
        }
        chiaro();
        abilitaPulsanti();
        caricato();
    });
}

void SchermoDettaglio::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void SchermoDettaglio::abilitaPulsanti() {
    // diritti() is filled only here, so prepara(), carica() and nuovo() cannot rely on it, while
    // caricato() can.
    diritti_ = shell::leggiDiritti(db(), records::OperatoreCorrente.codcommesso);
    Command1->setEnabled(!dettaglio_.dirittoConferma ||
                         diritti_.consentito(QString::fromUtf8(dettaglio_.dirittoConferma)));
}

// ------------------------------------------------------------------ keys

void SchermoDettaglio::Command1_Click() {
    // A No makes conferma false: salva() and the message are skipped, yet ritorna(true) still
    // runs, so under RinfrescaChiamante the caller is refreshed all the same.
    const bool conferma = dettaglio_.domandaConferma.isEmpty() ||
                          ShowMsg(dettaglio_.domandaConferma, vbYesNo, this) == vbYes;
    if (conferma && !salva()) {
        return;
    }
    if (conferma && !dettaglio_.messaggioSalvato.isEmpty()) {
        ShowMsg(dettaglio_.messaggioSalvato, vbOKOnly + vbInformation, this);
    }
    // A refused save has returned above with the hand-over untouched, so the next CONFERMA still
    // works on the same record.
    nessunaScelta();
    ritorna(true);
}

void SchermoDettaglio::Command2_Click() {
    if (chiediAnnulla() && !dettaglio_.domandaAnnulla.isEmpty() &&
        ShowMsg(dettaglio_.domandaAnnulla, vbYesNo, this) != vbYes) {
        return;
    }
    ritorna(false);
}

void SchermoDettaglio::dopoSalvataggio() {
    if (auto* elenco = qobject_cast<SchermoElenco*>(chiamante())) {
        elenco->rinfresca();
    }
}

void SchermoDettaglio::ritorna(bool salvato) {
    if (dettaglio_.ritorno == RitornoDettaglio::RinfrescaChiamante) {
        // A refused unload keeps the detail open, and the caller is neither shown nor refreshed.
        if (!unload()) {
            return;
        }
        tornaAlChiamante();
        // After the caller is back, so that a screen the save opens stands
        // over it (the object lives until the handler returns).
        if (salvato) {
            dopoSalvataggio();
        }
        return;
    }
    forms::Form& elenco = elencoDaRicaricare();
    // Set before show(), so that the list already has its own opener when it appears.
    elenco.setChiamante(chiamante());
    elenco.show();
    unload();
}

} // namespace orvella
