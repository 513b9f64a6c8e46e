#pragma once
// The list screen of every archive (VAT rates, departments, and the customer,
// offer, operator and article lists): a grid over one query, search boxes,
// the paging keys suw and giuw, the keys at the bottom, and the detail screen
// it opens. A list screen is a subclass that declares what it shows and says
// what its hand-over value is; everything else is here:
//
//   class iva01 : public SchermoElenco {
//   public:
//       iva01() : SchermoElenco(dichiarazione()) {}     // query, columns, boxes, keys
//   protected:
//       void nessunaScelta() override { SelezioneCorrente.codali = "00"; }
//       void scegli(const QString& k) override { SelezioneCorrente.codali = k; }
//       std::optional<db::Valore> scelta() const override;   // none for "00"
//       void mostraDettaglio(forms::Form* ritorno) override;  // shows iva02
//       void cancella(const db::Valore& k) override;          // its data file
//   };
//
// What the framework does (the screen's Elenco gives the texts):
// * Load: the rights (abilitaPulsanti: each gated key enabled exactly when
//   the logged-in operator's commessi row allows it; without a row every
//   gated key is disabled), nothing chosen, the query back to its designed
//   form, the refresh, then caricato() for the screen's own steps.
// * aggiornaElenco, the refresh: the rows counted (StatoElenco.numRecord),
//   StatoElenco.righePagina from the grid (its height over its minimum row
//   height, less the header row), primaRiga 1, the view read and laid out.
//   The grid holds the rows of its view only: each press of suw or giuw moves
//   it one row (db::scorriSu, db::scorriGiu) and reads that view.
// * A search box runs its search on every change of its text (a box with
//   seVuota first takes that text when emptied); the search replaces the
//   previous one and keeps the list's own filter (db::applicaRicerca). The
//   typed text is always a bound value: ">=" on a number (the text's leading
//   number, or the number the whole text reads as) or a text, or "contains"
//   with LIKE's wildcards escaped. Enter moves the focus to the next box,
//   from the last one (and the Down arrow key there) to the grid, unless the
//   list says invioAvanti false (Enter then does nothing).
// * A box with suInvio searches on Enter instead (the focus stays), and
//   svuotaSuFocus empties it when it gets the focus. A box of confronto
//   Propria asks the screen for its search (ricercaPropria): none, nothing
//   happens; one without a condition, the list's filter alone in its order.
//   frecciaGriglia: the Down arrow key moves from that box to the grid too.
// * The list's own filter (impostaFiltroElenco, set by its opener before it
//   shows the list) stands under every search until the list unloads.
// * A click on a data row chooses its key (grid column 1); a double click
//   opens the detail with whatever is chosen, or (doppioClicVedi) does what
//   VEDI does. NUOVO: nothing chosen, the detail opens for a new record.
//   VEDI: the detail for the chosen record, or the message primaSeleziona
//   (information icon; vediStop: the stop icon). CANCELLA:
//   primaSelezionaCancella (primaSeleziona when that is empty; stop icon)
//   when nothing is chosen, else the question domandaCancella;
//   on Yes the chosen key is looked up among the listed rows (by the column
//   colonnaChiave) and, when there, handed to cancella(); then the refresh
//   with the same search. The key stays chosen. ESCI: the screen unloads and
//   the screen that opened it (setChiamante) shows again.
// * Opening the detail (ritorno): RicaricaElenco, the list unloads and the
//   detail shows it again, loaded afresh, when it is done (the detail keeps
//   where the list returns to); RinfrescaChiamante, the list stays beneath
//   and the detail calls its rinfresca() after a save.
// * chiaro puts the search boxes back to riposoRicerche; a box that gets the
//   focus (or is typed in) is yellow, unless the list says coloriFocus false
//   (its boxes then keep riposoRicerche). A click in a box opens its on-screen
//   keyboard (its slot), when the keyboards are on. Unloading the screen
//   unloads the keyboards.
// * What else a list may say (each defaults to the behaviour above):
//   AlmenoIntero reads the typed text's leading number rounded to a whole
//   number, a half to the even neighbour ("2.5" -> 2, "3.5" -> 4);
//   Elenco::ricercaAzzeraScelta: every search first chooses nothing;
//   Elenco::dopoRicerche: the key (its object name) that Enter in the last
//   box moves the focus to, in place of the grid; Elenco::rinfrescoDallaCima:
//   rinfresca (after a detail's save) runs the whole refresh from the first
//   row, in place of keeping the view; rigaMancata(): a click in the grid
//   that hits no data row (the header row, an empty list), by default
//   nothing. FormatoColonna Data and Ora show a stored ISO date as
//   "dd/mm/yyyy" and a time as "hh.nn.ss"; Quantita a number in its shortest
//   form with a decimal comma ("2", "1,5").
// * Hooks for a list whose query or choice is its own (the receipt archive):
//   preparaElenco() sets the query as the screen opens, before the load's
//   refresh (a table chosen at run time, the list's own filter with
//   db::impostaFiltro; a later change is the screen's own: StatoElenco, then
//   aggiornaElenco()); contaElenco() counts the rows of each refresh, when the
//   screen keeps the count better than the query can (its own sums);
//   scegliRiga() is what a click on a data row chooses, by default its key
//   text (grid column 1) through scegli(); valoriRiga() gives a row's values
//   as the query read them, before their columns formatted them, so that a
//   choice never reads a shown text back. A list whose double click only
//   chooses overrides doppioClic() with nothing.
//
// GrigliaElenco is the grid part on its own (the grid, suw and giuw, the
// refresh, the view and the paging): every list screen has one, and a screen
// with a list grid of its own (the offer editor's articles) uses it as it is.

#include "core/db/list_state.h"
#include "core/records/operator_rights.h"
#include "platform/forms/form.h"
#include "platform/forms/units.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class CommandButton;
class FlexGrid;
class Label;
class MyCommandButton;
class TextBox;
} // namespace orvella::forms

namespace orvella {

// How a grid column shows the values of its field.
enum class FormatoColonna {
    ComeSalvato, // as stored
    DueCifre,    // "00": a number of one digit gets a leading 0
    Importo,     // "#,###,##0.00"
    Intero,      // "#,###,##0"
    Data,        // an ISO date as "dd/mm/yyyy" (a value that is no date: as stored)
    Ora,         // an ISO time as "hh.nn.ss" (a value that is no time: as stored)
    Quantita,    // the shortest form with a decimal comma: "2", "1,5"
};

// A value of the list as its column shows it.
QString testoColonna(FormatoColonna formato, const db::Valore& valore);

struct ColonnaElenco {
    int larghezza; // twips; 0 hides the column
    FormatoColonna formato = FormatoColonna::ComeSalvato;
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter;
};

enum class ConfrontoRicerca {
    AlmenoNumero,       // the field >= the typed text's leading number (0 for none)
    AlmenoIntero,       // the same number rounded to a whole one, a half to the even one
    AlmenoNumeroEsatto, // the field >= the number the whole text reads as, in the Italian
                        // form (format::numeroItaliano); 0 when it is not one ("12abc")
    AlmenoTesto,        // the field >= the typed text, without letter case
    Contiene,           // the field holds the typed text
    Propria,            // the screen's own (ricercaPropria)
};

struct RicercaElenco {
    const char* casella;   // the box's object name
    const char* etichetta; // the label above it
    forms::Twips dove;     // the box; its label stands in the 360 twips above
    QString campo;         // the field in the query ("[dscaliquo]")
    ConfrontoRicerca confronto;
    int slot = 0;                  // the keyboard slot (keyboard_slots.h); 0: none
    bool tastierino = false;       // the numeric keypad rather than the full keyboard
    const char* seVuota = nullptr; // the text an emptied box takes (its search runs on it)
    QString ordine;                // the ORDER BY part; empty: the field's own order
    int lunghezza = 0;             // the most characters it takes; 0: no limit
    bool suInvio = false;          // searches on Enter, not on every change
    bool svuotaSuFocus = false;    // emptied when it gets the focus
    bool frecciaGriglia = false;   // the Down arrow key moves to the grid
};

enum class RuoloTasto { Nuovo, Cancella, Vedi, Esci, Altro };

struct TastoElenco {
    const char* nome;  // object name ("Command1")
    const char* testo; // caption
    forms::Twips dove;
    RuoloTasto ruolo;
    const char* diritto = nullptr; // the commessi right that enables it; nullptr: never gated
};

enum class RitornoDettaglio { RicaricaElenco, RinfrescaChiamante };

// What a list screen is.
struct Elenco {
    QString nome;                       // the screen's name ("iva01")
    QString caption;                    // the window caption
    QString titolo;                     // the title band
    QString select;                     // StatoElenco.sqlSelect
    QString ordine;                     // StatoElenco.sqlOrder as designed
    QString colonnaChiave;              // the key column as the query names it ("Codice")
    std::vector<ColonnaElenco> colonne; // grid columns from 0 (0 the fixed one)
    std::vector<RicercaElenco> ricerche;
    std::vector<TastoElenco> tasti;
    QString primaSeleziona;                 // VEDI / CANCELLA with nothing chosen
    QString primaSelezionaCancella;         // CANCELLA's own text for it; empty: primaSeleziona
    bool primaSelezionaCancellaStop = true; // CANCELLA tells it with the stop icon
    bool vediStop = false;                  // VEDI's warning with the stop icon (else information)
    bool doppioClicVedi = false;            // a double click does what VEDI does
    QString domandaCancella;                // CANCELLA's question
    RitornoDettaglio ritorno = RitornoDettaglio::RicaricaElenco;
    bool ricercaAzzeraScelta = false;   // a search chooses nothing first
    const char* dopoRicerche = nullptr; // Enter in the last box: this key, not the grid
    bool rinfrescoDallaCima = false;    // rinfresca: the whole refresh from the first row
    forms::Twips griglia{0, 1320, 11175, 5655};
    forms::Twips su{11160, 1320, 750, 2760};
    forms::Twips giu{11160, 4080, 750, 2880};
    quint32 riposoRicerche = 0x00C0FFFF; // the colour chiaro gives the search boxes
    bool coloriFocus = true;             // false: the search boxes never turn yellow
    bool invioAvanti = true;             // false: Enter in a search box moves no focus
    quint32 sfondo = 0x00F3E7BE;
};

// The grid of a list and its paging keys, over the list's StatoElenco:
//
//   GrigliaElenco articoli(this, StatoElenco, colonne, grid, up, down,
//                          [this]() -> db::Database& { return db(); });
//   articoli.aggiornaElenco();   // count, righePagina, primaRiga 1, the view
//
// The grid (object name flex1, minimum row height 400, without scroll bars,
// background &HFFFFC0) holds the rows of the view only; suw and giuw move
// the view one row and show it. The grid's clicks are the screen's own.
class GrigliaElenco {
public:
    GrigliaElenco(QWidget* parent, db::DatiStatoElenco& stato, std::vector<ColonnaElenco> colonne,
                  const forms::Twips& griglia, const forms::Twips& su, const forms::Twips& giu,
                  std::function<db::Database&()> database);

    forms::FlexGrid* flex1;
    forms::CommandButton* suw;
    forms::CommandButton* giuw;

    // The refresh: count, page size, primaRiga 1, the view.
    void aggiornaElenco();
    // The same count, from the same view where it still exists.
    void rinfresca();
    // The rows of the view now, laid out.
    void mostraVista();
    // Column widths and alignments.
    void vedo();
    // After a view is in the grid and laid out: the screen's own columns.
    std::function<void()> vistaMostrata;
    // The rows of the list at each refresh; unset: the query's count.
    std::function<std::int64_t()> conta;
    // The values of data row `riga` of the view (1 the first) as the query
    // read them; null outside the view.
    const std::vector<db::Valore>* valoriRiga(int riga) const;

private:
    void contaRighe();

    db::DatiStatoElenco& stato_;
    std::vector<ColonnaElenco> colonne_;
    std::function<db::Database&()> db_;
    db::PaginaElenco pagina_; // the view in the grid, as read
};

class SchermoElenco : public forms::Form {
    Q_OBJECT
public:
    // Puts the search boxes back to their resting colour.
    void chiaro();
    // Column widths and alignments of the grid.
    void vedo();
    // The refresh: count, page size, primaRiga 1, the view.
    void aggiornaElenco();
    // A screen over this list changed its table: the current query again,
    // from the same view where it still exists (rinfrescoDallaCima: from the
    // first row).
    void rinfresca();

    forms::Label* Label1; // the title band
    forms::FlexGrid* flex1;
    forms::CommandButton* suw;
    forms::CommandButton* giuw;
    db::DatiStatoElenco StatoElenco;

    // A search box or a key by its object name (null when it has none).
    forms::TextBox* casella(const QString& nome) const;
    forms::MyCommandButton* tasto(const QString& nome) const;

    // The list's own filter (a condition without WHERE, with its values), for
    // the next load: its opener sets it before it shows the list.
    void impostaFiltroElenco(const QString& condizione, const db::Parametri& parametri);

protected:
    explicit SchermoElenco(Elenco elenco);
    ~SchermoElenco() override;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // The pair's hand-over value.
    virtual void nessunaScelta() = 0;
    virtual void scegli(const QString& chiave) = 0;
    virtual std::optional<db::Valore> scelta() const = 0;
    // Shows the detail for the hand-over value; `ritorno` is where the list
    // returns to (RicaricaElenco: the list's own opener; else the list).
    virtual void mostraDettaglio(forms::Form* ritorno) = 0;
    // Deletes the record of a listed key (the screen's data file), telling
    // the operator when it is refused.
    virtual void cancella(const db::Valore& chiave) = 0;
    // A key of role Altro.
    virtual void tastoAltro(const TastoElenco& tasto) { (void)tasto; }
    // After the load's refresh: the screen's own opening steps.
    virtual void caricato() {}
    // After the view is in the grid and laid out: the screen's own columns.
    virtual void vistaMostrata() {}
    // The search of a box of confronto Propria for its text: none, nothing
    // happens; without a condition, the filter alone in ricerca.ordine.
    virtual std::optional<db::Ricerca> ricercaPropria(const RicercaElenco& ricerca,
                                                      const QString& testo) {
        (void)ricerca, (void)testo;
        return std::nullopt;
    }
    // A double click on the grid (after the click that chose its row): what
    // VEDI does (doppioClicVedi), else the detail with whatever is chosen.
    virtual void doppioClic();
    // A click in the grid that hits no data row.
    virtual void rigaMancata() {}
    // Before the load's refresh: the screen's own query (StatoElenco).
    virtual void preparaElenco() {}
    // The rows of the list now (each refresh's count); by default the query's.
    virtual std::int64_t contaElenco();
    // A click on data row `riga` of the grid (1 the first shown).
    virtual void scegliRiga(int riga);
    // The values of data row `riga` of the view as the query read them; null
    // outside the view.
    const std::vector<db::Valore>* valoriRiga(int riga) const;

    db::Database& db();
    const Elenco& elenco() const { return elenco_; }
    const records::DatiDirittiOperatore& diritti() const { return diritti_; }
    // Opens the detail as NUOVO and VEDI do (no check).
    void apriDettaglio();
    // VEDI: the detail for the chosen record, or the message primaSeleziona.
    void vedi();

private:
    void abilitaPulsanti();
    void impostaQuery();
    void cerca(const RicercaElenco& ricerca, forms::TextBox* box);
    void invio(std::size_t indice);
    void evidenzia(forms::TextBox* box);
    void flex1_Click(int riga);
    void flex1_DblClick(int riga);
    void premuto(const TastoElenco& tasto);
    void nuovo_Click();
    void cancella_Click();
    void esci_Click();

    Elenco elenco_;
    std::unique_ptr<GrigliaElenco> griglia_;
    std::vector<forms::TextBox*> caselle_;
    std::vector<forms::MyCommandButton*> tasti_;
    QString filtro_;
    db::Parametri parametriFiltro_;
    records::DatiDirittiOperatore diritti_;
    std::shared_ptr<db::Database> db_;
};

} // namespace orvella
