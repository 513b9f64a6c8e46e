#pragma once
// The detail screen of every archive: one record's boxes, loaded from the
// hand-over value that its list set, checked and written by CONFERMA, left by
// ANNULLA. A detail screen is a subclass that builds its boxes (with
// casella(), so that they get the focus colours and the keyboards) and says
// how its record is read and written:
//
//   class iva02 : public SchermoDettaglio {
//   protected:
//       bool consegnato() const override;       // the hand-over names a record
//       bool carica() override;                 // false: the record is not there
//       void nessunaScelta() override;          // the hand-over's "nothing" value
//       bool salva() override;                  // checks and writes; false: refused
//       forms::Form& elencoDaRicaricare() override { return forms::schermo<iva01>(); }
//   };
//
// What the framework does (the screen's Dettaglio gives the texts):
// * Load: prepara() (the lists of its choices); when consegnato(), carica();
//   a record that is not there shows erroreCaricamento ("ATTENZIONE!!!
//   Errore nel caricamento..."), the hand-over becomes "nothing" and the
//   screen goes on as for a new record under its designed caption. Otherwise the caption for a new
//   record and nuovo() (a proposed code, say). Then the rights: CONFERMA enabled exactly when the
//   operator's right dirittoConferma allows it (fail closed: no commessi row, no key).
// * The key box (casellaChiave) of a loaded record is locked and grey;
//   bloccaChiave() does that from carica().
// * CONFERMA: first the question domandaConferma when the screen has one (No:
//   the screen returns as after a save, writing nothing); then salva() (which
//   shows its own refusal, puts the focus in its box and returns false); on
//   success messaggioSalvato ("Operazione eseguita con successo..."; none when
//   empty), the hand-over becomes "nothing", and the screen returns.
// * ANNULLA: for a new record (nothing handed over) the question
//   domandaAnnulla ("Sei sicuro di voler uscire senza salvare i dati?"; none
//   when empty) first; No stays. Then it returns, writing nothing.
// * Returning: RicaricaElenco, the list is shown loaded afresh (told where
//   its own opener is) and the detail unloads; RinfrescaChiamante, the list
//   beneath is refreshed after a save (rinfresca) and the detail unloads.
// * The steps a detail may give otherwise: an empty erroreCaricamento tells
//   nothing of a record that is not there; chiediAnnulla() (default: nothing
//   handed over) says whether ANNULLA asks; caricato() runs last in the load;
//   dopoSalvataggio() is the refresh of RinfrescaChiamante (default: the
//   caller, when it is a list), run once the caller shows again; the two
//   keys take the object names nomeConferma and nomeAnnulla (Command1,
//   Command2 unless the screen names them otherwise).
// * chiaro: every box white, one that cannot be edited (locked, disabled)
//   grey; a box that gets the focus turns yellow unless it cannot be edited.
//   A click in a box that can be edited opens its keyboard (its slot) when the
//   keyboards are on. Unloading unloads the keyboards.

#include "core/records/operator_rights.h"
#include "platform/forms/form.h"
#include "platform/forms/units.h"
#include "screens/shared/list_screen.h"

#include <memory>
#include <vector>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class Control;
class MyCommandButton;
class TextBox;
} // namespace orvella::forms

namespace orvella {

// What a detail screen is.
struct Dettaglio {
    QString nome;         // "iva02"
    QString caption;      // the designed caption (an existing record)
    QString captionNuovo; // the caption for a new record
    RitornoDettaglio ritorno = RitornoDettaglio::RicaricaElenco;
    const char* dirittoConferma = nullptr; // the right that enables CONFERMA
    forms::Twips conferma;                 // places of the two keys
    forms::Twips annulla;
    quint32 sfondo = 0x00F3E7BE;
    const char* nomeConferma = "Command1"; // the two keys' object names
    const char* nomeAnnulla = "Command2";
    QString domandaConferma; // CONFERMA's question before the checks; empty: none
    QString messaggioSalvato = QStringLiteral("Operazione eseguita con successo...");
    QString domandaAnnulla = QStringLiteral("Sei sicuro di voler uscire senza salvare i dati?");
    QString erroreCaricamento = QStringLiteral("ATTENZIONE!!! Errore nel caricamento...");
};

// How a box gets its on-screen keyboard.
enum class Tastiera { Nessuna, Completa, Numerica };

class SchermoDettaglio : public forms::Form {
    Q_OBJECT
public:
    void chiaro();

    forms::MyCommandButton* Command1; // CONFERMA (object name: Dettaglio::nomeConferma)
    forms::MyCommandButton* Command2; // ANNULLA (object name: Dettaglio::nomeAnnulla)

protected:
    explicit SchermoDettaglio(Dettaglio dettaglio);
    ~SchermoDettaglio() override;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // The load's first step: the lists of the screen's choices.
    virtual void prepara() {}
    virtual bool consegnato() const = 0;
    virtual bool carica() = 0;
    virtual void nuovo() {}
    virtual void nessunaScelta() = 0;
    virtual bool salva() = 0;
    // The list that the return by reload shows (RicaricaElenco).
    virtual forms::Form& elencoDaRicaricare() = 0;
    // Whether ANNULLA asks before it leaves.
    virtual bool chiediAnnulla() const { return !consegnato(); }
    // The load's last step.
    virtual void caricato() {}
    // After a save, before the return by refresh of the caller.
    virtual void dopoSalvataggio();

    // A text box of the record, with the focus colours and its keyboard.
    forms::TextBox* casella(QWidget* parent, const char* nome, const forms::Twips& dove,
                            int lunghezza, Tastiera tastiera = Tastiera::Nessuna, int slot = 0);
    // Any other control that takes part in the focus colours (a combo, a box
    // of several lines); `control` is its widget's Control.
    void registra(QWidget* widget, forms::Control* control);
    // The key box: locked and grey once a record is loaded.
    void casellaChiave(forms::TextBox* chiave) { chiave_ = chiave; }
    void bloccaChiave();
    // Focus into a box after a refused check.
    void focusSu(QWidget* casella);

    db::Database& db();
    const records::DatiDirittiOperatore& diritti() const { return diritti_; }
    // Shows the refusal of a check (stop icon) and puts the focus in its box.
    void rifiuta(const QString& messaggio, QWidget* casella);

private:
    void abilitaPulsanti();
    void entra(QWidget* casella);
    void Command1_Click();
    void Command2_Click();
    void ritorna(bool salvato);

    Dettaglio dettaglio_;
    struct Registrata {
        QWidget* widget;
        forms::Control* control;
    };
    std::vector<Registrata> caselle_;
    forms::TextBox* chiave_ = nullptr;
    records::DatiDirittiOperatore diritti_;
    std::shared_ptr<db::Database> db_;
};

} // namespace orvella
