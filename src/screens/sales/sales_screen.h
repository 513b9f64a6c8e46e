#pragma once
// ven02c: the sales screen. The home screen's VENDITA shows it; it stays
// loaded until ESCI, which brings the home screen back. One window of
// 12000 x 9000 twips whose frames are shown, hidden, moved and enabled in
// fixed combinations by the mostra... procedures: the operator sees the home,
// the functions or the payment panel, possibly with a side frame over the
// functions panel.
//
// The screen is thin: the journal, the receipt total, the numbering, the
// rights, the closing and the printed documents are plain code of the
// subsystems (sales/, closing/, printing/) that the procedures below call on
// the screen's database with the values they need.
//
// WHERE THE BEHAVIOUR OF EACH KEY LIVES
// One class, several files of this folder, one file per concern. Every key is
// made, placed and wired in sales_layout.cpp; its handler is a private member named
// <control>_Click (or _KeyPress, _KeyDown) defined in the file of its concern.
// Below, "hook" marks a handler or procedure whose body is still empty (it
// says "Not built yet: ..." and what it is to do); fill it in its file,
// without reshaping the screen.
//
//   sales_screen.cpp      load, activate, unload; the mostra... panels,
//                         toggleFunzioni, abilitaTasti, abilitaScontiArticolo;
//                         ESCI, ALTRE FUNZIONI / VENDITA, the CONSULTAZIONE keys
//                         (art07 and the receipt archive ristampa01 open
//                         over the screen)
//   sales_layout.cpp      the frames, keys and boxes with their places
//   receipt.cpp           movim, caltot, vedo, the grid window (suw, giuw),
//                         rinumeraRighe, salvaStatoScontrino, nuovoScontrino,
//                         azzeraScontrino, calcolo_numero, leggo_scontrino
//   code_entry.cpp        eanw (Enter, click, focus), the keypad cx, Invio ci,
//                         the serial scanner MSComm2, controllaImporto, M_X;
//                         their rules are the functions of sales/code_entry.h
//   sale_engine.cpp       carica with the offer steps (offers.h)
//   loyalty_card.cpp      associaTessera (the card into the receipt's lines,
//                         the customer's discount and caption part); VISUALIZZA
//                         CLIENTI with its right; the card search (Command5,
//                         tessw); Command6
//   department_keys.cpp   setto_reparti, rep(1..6), avw, inw, plu(1..32)
//   receipt_control.cpp   ULTIMO SCONTRINO (ultSco_Click, public: the fiscal
//                         reprint calls it), ANNULLA, SOSPENDI, RIPETI ULTIMO,
//                         the click on the grid (line deletion); their journal
//                         work is in sales/receipt_control.h
//   price_lookup.cpp      VISUALIZZA PREZZO with its right, the lookup
//                         (riceanw, Command3; the article screen art15 opens
//                         there over the sales screen); Command4
//   payment_panel.cpp     CONTANTI, TICKET, ALTRI PAGAMENTI, the tender keys,
//                         Torna Indietro, ANNULLA PAGAMENTI (closing/tenders.h)
//   receipt_closing.cpp   Stampa Scontrino: the close of a receipt
//                         (closing/receipt_closing.h), then its print
//   discounts.cpp         the four SCONTO keys, their writers and take-backs,
//                         ricalcolaScontoPerc, scontoPercTotale
//                         (closing/discounts.h)
//   drawer_documents.cpp  PRELIEVO, VERSAMENTO, FONDO CASSA (the drawer
//                         modes, their documents: closing/drawer_closing.h),
//                         Enter and Esc in the withdrawal description box
//                         prelw (its click opens the full keyboard), a
//                         drawer document taken up again as itself; APRI
//                         CASSETTO with its right
//   till_totals.cpp       cal_saldo, VISUALIZZA TOTALI with its right, Chiudi
//                         of the totals frame (closing/till_totals.h)
//   printer_trouble.cpp   GESTIONE PROBLEMI, CHIUDI; Ristampa fiscale (the
//                         documents closed and not yet printed, else the last
//                         receipt), the force-close and the retry ("Risolvi
//                         problema"), each behind the reprint right; the
//                         warning of documents still to print, at the load and
//                         after each close (printing/printer_trouble.h,
//                         print_state.h, closing/unprinted_documents.h)
//
// Rights: a protected key calls permesso(sales::Permesso::...) at the point
// where its right is checked (permessoOFocus when a refusal puts the focus in
// the code box); it returns true when the operator holds the right or the
// supervisor has just authorised this one press.
//
// Database errors: every handler runs inside the forms layer's guard
// (platform/forms/guard.h), which turns a db::Errore into a message box and
// leaves the screen usable. movim throws when the database refuses a line,
// having written nothing: a caller's own db::Transazione (the closing) then
// rolls back as a whole, since movim's commit nests inside it.

#include "closing/discounts.h"
#include "closing/tenders.h"
#include "core/db/list_state.h"
#include "core/db/recordset.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/serial/mscomm.h"
#include "printing/print_state.h"
#include "sales/sales_rights.h"

#include <memory>
#include <optional>

namespace orvella {

// What the sales screen's files share: the refusal of a key that needs the
// receipt closed, and the Enter key's code.
inline const QString msgScontrinoAperto =
    QStringLiteral("ATTENZIONE!!! Scontrino aperto. Chiudere prima il conto...");
constexpr int tastoInvio = 13;

class ven02c : public forms::Form {
    Q_OBJECT
public:
    ven02c();
    ~ven02c() override;

    // The caption the design gives, replaced at load.
    static inline const QString captionDisegno = QStringLiteral("Gestione Vendita ");

    // ---------------------------------------------------------------- panels
    void mostraHome();
    void mostraFunzioni();
    void mostraPagamento();
    // Enables (true) or disables the frames Frame1, numeri, Frame2, funzioni2.
    void toggleFunzioni(bool valore);
    void mostraTotali();
    void mostraTessera();
    void mostraPrezzo();
    void mostraInfo();
    // The withdrawal description frame (Invio in withdrawal mode calls it);
    // the withdrawal key is disabled while it is open.
    void mostraDescPrelievo();
    // Closes it, back to the functions panel: the amount in the code box is
    // recorded (Enter in prelw) or dropped (Esc) before.
    void chiudiDescPrelievo();
    // The key enabling of a function mode: `abilita` false when the mode
    // begins, true when it ends; `premuto` is the mode's key, which stays
    // enabled, as ESCI does.
    void abilitaTasti(bool abilita, forms::MyCommandButton* premuto);
    // SCONTO % and SCONTO € of the home panel: enabled when their rule is in
    // force today and the last line can take a discount.
    void abilitaScontiArticolo();

    // --------------------------------------------------------- the receipt
    // Appends the line RigaCorrente describes to the open receipt (the only
    // writer of journal lines), then refreshes the grid and the total. The
    // line is committed before movim returns; inside a caller's transaction it
    // is part of it, and a caller that rolls back reloads the receipt
    // (leggo_scontrino). RigaCorrente is left as it was.
    void movim();
    void caltot();
    void vedo();
    void salvaStatoScontrino();
    void nuovoScontrino();
    void azzeraScontrino();
    void rinumeraRighe();
    void calcolo_numero();
    void leggo_scontrino();
    // The part of leggo_scontrino that only reads: the grid, the line count
    // and the total of the receipt as the journal holds it; nothing is written.
    // The number of its lines.
    int mostraScontrino();
    // The receipt the screen starts with: bnumer 0, calcolo_numero (a pending
    // receipt is resumed), azzeraScontrino, leggo_scontrino.
    void ricominciaScontrino();
    // Re-reads the grid's rows (the record set inFlex) from the grid window.
    void aggiornaGriglia();
    // Rebuilds the window caption from the receipt number, today, the
    // operator and parteCliente.
    void aggiornaCaption();

    // Procedures of the neighbouring issues (see the file list above).
    void carica();
    void associaTessera(const QString& tessera);
    void setto_reparti();
    void cal_saldo();
    void ricalcolaScontoPerc();
    void scontoPercTotale(const QString& descrizione, const QString& codice);
    void controllaImporto(bool centesimi);
    void M_X();
    // The ULTIMO SCONTRINO action (the fiscal reprint runs it twice).
    void ultSco_Click();

    // The supervisor check of a protected key (Permesso names the right).
    bool permesso(sales::Permesso diritto);
    // The same for a key whose refusal puts the focus in the code box.
    bool permessoOFocus(sales::Permesso diritto);

    // The database of the screen (PercorsiCassa.dbDati), open while loaded.
    db::Database& database() const { return *db_; }

    // --------------------------------------------- fields of the screen
    // The drawer document being typed instead of a sale: PRELIEVO,
    // VERSAMENTO or FONDO CASSA hold the screen in one of these until the
    // document ends; none of them while a sale is rung up.
    enum class ModoCassetto { nessuno, prelievo, versamento, fondo };

    // What the screen keeps of the receipt being built besides its journal
    // lines. It starts again as a whole with every receipt (azzeraScontrino
    // assigns a fresh one), so a field added here is reset with the rest.
    struct ScontrinoInCorso {
        // Loyalty card of the open receipt (blank: none) and what comes with it.
        records::TestoFisso<13> tesseraScontrino;
        bool stampaNomeCliente = false;
        QString parteCliente; // " - Cliente: ..." of the caption, empty without one
        // A discount or offer line is being written (movim reads it).
        bool modoSconto = false;
        // The subtotal discounts standing on the receipt.
        bool scontoPercTotaleAttivo = false;
        bool scontoValTotaleAttivo = false;
        // The percent of the subtotal percent line (the key's or the
        // customer's), which it is recomputed with; the last amount discount.
        double percentualeSconto = 0;
        std::int64_t importoSconto = 0; // cents
        // The discount line (rowid) each key wrote: its take-back deletes
        // that line and no other. The subtotal percent line is the customer's
        // or the key's, the one that follows the receipt.
        std::optional<std::int64_t> rigaScontoPercArticolo;
        std::optional<std::int64_t> rigaScontoValArticolo;
        std::optional<std::int64_t> rigaScontoPercTotale;
        std::optional<std::int64_t> rigaScontoValTotale;
        ModoCassetto modoCassetto = ModoCassetto::nessuno;
        // The last receipt is on view instead of the open one.
        bool vistaUltimo = false;
        // Loyalty points spent on gifts, and earned (set by the close).
        int puntiRegalo = 0;
        int puntiScontrino = 0;
    };
    ScontrinoInCorso inCorso;

    // The last line can take an article discount, and the article discounts
    // standing on it (movim sets them line by line).
    bool rigaScontabile = false;
    bool scontoPercArticoloAttivo = false;
    bool scontoValArticoloAttivo = false;
    // A receipt is suspended and waits for its recall (read from the journal
    // when the screen loads).
    bool scontrinoSospeso = false;
    // The points rule and the promotions of today (set at load).
    bool puntiDoppi = false;
    bool promoScontoPerc = false;
    bool promoScontoVal = false;
    // The department and PLU pages.
    int paginaReparti = 0;
    int repartoPlu = 0;
    int paginaPlu = 0;
    // The operator's sales rights, read at load.
    sales::Permessi permessi{};
    // bns of the lowest line of the grid window.
    int ultimaRigaVisibile = 0;
    // The grid's record source: the lines from this bns on (no bound: 0).
    std::optional<int> limiteGriglia;
    // The receipt's query parts (sqlSelect, sqlWhere, parametri, sqlOrder).
    db::DatiStatoElenco StatoElenco;

    // ----------------------------------------------------- record sets
    // Opened by the load on PercorsiCassa.dbDati; `movimenti` (every line of
    // the current receipt) by leggo_scontrino.
    std::optional<db::Recordset> statosc;
    std::optional<db::Recordset> clienti;
    std::optional<db::Recordset> reparti2;
    std::optional<db::Recordset> codean;
    std::optional<db::Recordset> movimenti;

    // ------------------------------------------------------------ devices
    serial::MSComm MSComm2; // the serial scanner

    // ----------------------------------------------------------- controls
    // The frames.
    forms::Frame* rep1;
    forms::Frame* Frame2;
    forms::Frame* Frame1;
    forms::Frame* numeri;
    forms::Frame* home;
    forms::Frame* funzioni2;
    forms::Frame* pagamento;
    forms::Frame* Frame4;
    forms::Frame* totax;
    forms::Frame* Frame3;
    forms::Frame* visualizza;
    forms::Frame* infoFr;
    forms::Frame* descPrelievo;

    // rep1: the department keys between the page keys.
    forms::CommandButton* avw;
    forms::ControlArray<forms::MyCommandButton> rep{QStringLiteral("rep")};
    forms::CommandButton* inw;
    // Frame2: the PLU keys (1 and 32 page the list).
    forms::ControlArray<forms::MyCommandButton> plu{QStringLiteral("plu")};
    // Frame1: the receipt grid and its scroll keys.
    forms::FlexGrid* flex1;
    forms::CommandButton* suw;
    forms::CommandButton* giuw;
    // numeri: the code box, the keypad and Invio.
    forms::TextBox* eanw;
    forms::ControlArray<forms::MyCommandButton> cx{QStringLiteral("cx")};
    forms::MyCommandButton* ci;
    // home.
    forms::MyCommandButton* contw;
    forms::MyCommandButton* tickw;
    forms::MyCommandButton* pagam;
    forms::MyCommandButton* uscita;
    forms::MyCommandButton* funz;
    forms::MyCommandButton* indietro;
    forms::MyCommandButton* scontoVal1;
    forms::MyCommandButton* scontoPerc1;
    forms::MyCommandButton* apri;
    forms::TextBox* totcow;
    forms::TextBox* rw;
    forms::TextBox* quantiw;
    // funzioni2.
    forms::MyCommandButton* ultSco;
    forms::MyCommandButton* annSco;
    forms::MyCommandButton* sosSco;
    forms::MyCommandButton* MyButton3;
    forms::MyCommandButton* prelievo;
    forms::MyCommandButton* versamento;
    forms::MyCommandButton* fondo;
    forms::MyCommandButton* MyButton5;
    forms::MyCommandButton* totale;
    forms::MyCommandButton* cliente;
    forms::MyCommandButton* articolo;
    forms::MyCommandButton* MyButton6;
    forms::MyCommandButton* info;
    forms::MyCommandButton* forza;
    forms::MyCommandButton* ripUlt;
    forms::MyCommandButton* MyButton4;
    // pagamento: tender keys and the amount keys beside them.
    forms::MyCommandButton* pagBan;
    forms::MyCommandButton* pagCar;
    forms::MyCommandButton* pagTic;
    forms::MyCommandButton* pagRitick;
    forms::MyCommandButton* pagCon;
    forms::MyCommandButton* bancow;
    forms::MyCommandButton* cartew;
    forms::MyCommandButton* ticketw;
    forms::MyCommandButton* riticketw;
    forms::MyCommandButton* contaw;
    forms::MyCommandButton* tot2w;
    forms::MyCommandButton* restow;
    forms::MyCommandButton* Command2;
    // Frame4: the closing keys and the subtotal discounts.
    forms::MyCommandButton* annPag;
    forms::MyCommandButton* stampa;
    forms::MyCommandButton* scontoVal2;
    forms::MyCommandButton* scontoPerc2;
    // totax: the till totals.
    forms::TextBox* apw;
    forms::TextBox* accontow;
    forms::TextBox* versamentow;
    forms::TextBox* prw;
    forms::TextBox* caw;
    forms::TextBox* baw;
    forms::TextBox* cow;
    forms::TextBox* tiw;
    forms::TextBox* retw;
    forms::TextBox* ritw;
    forms::TextBox* saw;
    forms::CommandButton* Command1;
    // Frame3: the card search.
    forms::TextBox* tessw;
    forms::MyCommandButton* Command5;
    forms::MyCommandButton* Command6;
    // visualizza: the price lookup.
    forms::TextBox* riceanw;
    forms::MyCommandButton* Command3;
    forms::MyCommandButton* Command4;
    // infoFr: printer trouble.
    forms::Frame* Frame7;
    forms::Frame* Frame8;
    forms::MyCommandButton* MyButton1;
    forms::MyCommandButton* MyButton2;
    forms::MyCommandButton* ristampa;
    forms::MyCommandButton* Command7;
    // descPrelievo.
    forms::TextBox* prelw;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    // sales_layout.cpp
    void creaReparti();
    void creaPlu();
    void creaGriglia();
    void creaTastiera();
    void creaHome();
    void creaFunzioni();
    void creaPagamento();
    void creaTotali();
    void creaTessera();
    void creaPrezzo();
    void creaInfo();
    void creaDescPrelievo();
    void collegaEventi();
    void soloCaselleColFuoco();

    // sales_screen.cpp
    void leggiPermessi();
    void leggiRegole();
    void apriScanner();
    void focusCodice();
    bool codicePuoEntrare() const;
    void mostraSopra(forms::Frame* frame, int left, int top);
    void nascondiRiquadri();
    // Back to the functions panel with the focus in the code box (the closing
    // keys of the side frames, ALTRE FUNZIONI).
    void chiudiRiquadro();
    void uscita_Click();
    void funz_Click();
    void indietro_Click();
    void forza_Click();
    void MyButton3_Click();
    void MyButton5_Click();

    // receipt.cpp
    void suw_Click();
    void giuw_Click();
    // Moves the grid window by `passo` lines (0: stays), then the focus.
    void scorriGriglia(int passo);
    // The grid window ends at line `ultima` (ultimaRigaVisibile) and starts
    // four lines above it.
    void finestraFino(int ultima);

    // code_entry.cpp
    // After the load, in the event loop: what the first code would otherwise
    // do first (statements, index pages, glyphs), done before it.
    void preparaLettureCodice();
    void eanw_KeyPress(int& KeyAscii);
    void eanw_Click();
    void eanw_GotFocus();
    void cx_Click(int Index);
    void ci_Click();
    void MSComm2_OnComm();

    // loyalty_card.cpp
    void cliente_Click();
    void Command5_Click();
    void tessw_KeyPress(int& KeyAscii);
    void Command6_Click();

    // department_keys.cpp
    void rep_Click(int Index);
    void avw_Click();
    void inw_Click();
    void plu_Click(int Index);

    // receipt_control.cpp
    // The last-receipt view of receipt `bnumer` of the year, and back to the
    // next receipt (ULTIMO SCONTRINO's two roles; the fiscal reprint runs both).
    void entraVista(int bnumer);
    void esciVista();
    void annSco_Click();
    void sosSco_Click();
    void ripUlt_Click();
    void flex1_Click(int row);

    // price_lookup.cpp
    void articolo_Click();
    void riceanw_KeyPress(int& KeyAscii);
    void Command3_Click();
    void Command4_Click();

    // closing/payment_panel.cpp
    void contw_Click();
    void tickw_Click();
    void pagam_Click();
    void pagBan_Click();
    void pagCar_Click();
    void pagTic_Click();
    void pagRitick_Click();
    void pagCon_Click();
    void Command2_Click();
    void annPag_Click();
    void stampa_Click();

    // closing: the payment panel and the close of a receipt
    // (closing/payment_panel.cpp, closing/receipt_closing.cpp).
    // The payment the panel's captions hold, with the total of totcow.
    closing::Pagamento leggiPagamento();
    // Empty amount captions become "0".
    void zeroNeiVuoti();
    // The refusal of CONTANTI, TICKET, ALTRI PAGAMENTI when the total is 0.
    bool totaleNullo();
    // The steps of the tender key whose amount caption is `caption`; false
    // when the key recorded nothing.
    bool pagaCon(forms::MyCommandButton* caption);
    // The payment panel's amount captions and the change box as they stand,
    // put back as they were before the key when a close fails.
    struct StatoPagamento {
        std::vector<std::pair<forms::MyCommandButton*, QString>> captions;
        QString resto; // rw
    };
    StatoPagamento statoPagamento() const;
    // "Stampa Scontrino" from the panel as it was before the key (`prima`).
    void pagaEChiudi(const StatoPagamento& prima);
    // The close of a receipt whose payment covers it.
    void chiudiScontrino(const closing::Pagamento& pagamento, const StatoPagamento& prima);

    // closing/discounts.cpp
    void scontoPerc1_Click();
    void scontoVal1_Click();
    void scontoPerc2_Click();
    void scontoVal2_Click();
    // After a line was deleted from the grid: a key whose discount line went
    // is up again, and the article keys follow the receipt's last line.
    void verificaSconti();
    // The start of a receipt that is not a new one after a close (a
    // suspension, a recall): no article discount until the next sale line.
    void fermaScontiArticolo();
    struct ValoreSconto {
        double percentuale = 0;
        std::int64_t importo = 0; // cents
    };
    // The press of an article key and of a subtotal key (`percentuale`: the
    // SCONTO % key, else SCONTO €).
    void premiScontoArticolo(bool percentuale);
    void premiScontoTotale(bool percentuale);
    // The value of a press: the rule's preset, or the amount typed in the
    // code box; none when the press is refused (the message shown).
    std::optional<ValoreSconto> valoreSconto(closing::RegolaSconto regola,
                                             forms::MyCommandButton* tasto, std::int64_t base);
    // A discount of `sconto` cents above what the receipt still totals:
    // refused with its message (true), the key up, the code box emptied.
    bool oltreIlTotale(forms::MyCommandButton* tasto, std::int64_t sconto);
    // A refused press: the key up; `svuota`: the code box emptied.
    void rifiutaSconto(forms::MyCommandButton* tasto, bool svuota);
    // The end of every press: tot2w shows the total, the code box empty.
    void fineSconto();
    // The writers; each returns the line it wrote (none: movim refused it).
    std::optional<std::int64_t> scontoPercArticolo(const closing::RigaScontabile& riga,
                                                   double percentuale);
    std::optional<std::int64_t> scontoValArticolo(std::int64_t importo);
    std::optional<std::int64_t> scontoValTotale(std::int64_t importo);
    std::optional<std::int64_t> scriviSconto(int tiporecord, std::int64_t importo,
                                             const QString& descrizione, const QString& codice);
    // Takes back the line `riga` of kind `tiporecord`, when it still stands.
    void eliminaSconto(std::optional<std::int64_t>& riga, int tiporecord);
    // The article keys from the receipt's last line and the discounts on it.
    void riarmaScontiArticolo();
    // The subtotal percent line that follows the receipt: the one tracked, or
    // the receipt's first (a receipt taken up again).
    std::optional<std::int64_t> rigaScontoTotale();

    // closing/drawer_documents.cpp
    void prelievo_Click();
    void versamento_Click();
    void fondo_Click();
    void apri_Click();
    void prelw_Click();
    void prelw_KeyDown(int& KeyCode, int Shift);
    // A mode key: begins its mode, or ends it and its document.
    void tastoCassetto(ModoCassetto modo);
    // The mode on, its key down, every other key but ESCI disabled.
    void iniziaCassetto(ModoCassetto modo);
    // The document's lines closed, printed, the next receipt, the mode off.
    void fineCassetto();
    // When the receipt just taken up (at load, after a close, an annulment,
    // a suspension or a drawer document) is a pending drawer document, it
    // comes back as that document, its mode on, on the functions panel.
    void riprendiDocumentoCassetto();

    // closing/till_totals.cpp
    void totale_Click();
    void Command1_Click();

    // printing/printer_trouble.cpp
    void info_Click();
    void Command7_Click();
    void ristampa_Click();
    void MyButton1_Click();
    void MyButton2_Click();
    // The fiscal reprint after its right: the documents closed and not yet
    // printed, when there are any (stampaDaStampare), else the last fiscal
    // receipt again (ristampaUltimo: the question, the driver's steps, the
    // receipt printed, the next receipt).
    void ristampaFiscale();
    void ristampaUltimo(bool troncato);
    void stampaDaStampare(const printing::StatoStampa& stato);
    // At the load: the documents closed and not yet printed are told.
    void avvisaNonStampato();
    // After the close of `chiuso` and its print (`esito`): a print that
    // failed is told with what to do, and the documents still waiting.
    void avvisaDopoChiusura(const printing::DocumentoDaStampare& chiuso,
                            const printing::Esito& esito);

    // --- code entry, sale engine, offers, loyalty card, department and PLU
    // keys (code_entry.cpp, sale_engine.cpp, loyalty_card.cpp,
    // department_keys.cpp)
    // Enter in the code box outside the drawer modes: a card or an article.
    void invioCodice();
    void inserisciCodice();
    void beepErrore();
    // The error tones, then the warning.
    void rifiutaCodice(const QString& messaggio);
    // A drawer document (withdrawal, deposit, float) is being typed.
    bool modoCassetto() const;
    // movim with modoSconto on (a discount or offer line), then as it was.
    void movimSconto();
    void applicaPrezzoOfferta(int offerta, const QDateTime& adesso);
    void scriviRigaOfferta(int offerta, const QDateTime& adesso);
    // The receipt holds a percent discount on the subtotal (the customer's or
    // the key's; an article's own percent discount does not count).
    bool esisteScontoPerc();
    // A card that brings no discount ends the earlier customer's discount line.
    void togliScontoCliente();
    // The card search of the card frame (Ricerca, or Enter in tessw).
    void cercaTessera(bool daInvio);
    void azzeraReparti();
    // The department keys of page `pagina` (false: the page has none).
    bool mostraReparti(int pagina, bool svuota);
    void caricaPlu(int reparto);
    void coloraPluReparto(int reparto);
    void coloraPlu(quint32 colore);

    std::shared_ptr<db::Database> db_;
};

} // namespace orvella
