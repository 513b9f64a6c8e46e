#pragma once
// DirittiOperatore: the rights of an operator, the 43 right columns of
// commessi (1 allows, anything else denies). It is a type: each screen that
// gates its keys reads the logged-in operator's row when it opens into its own
// holder, so a change made meanwhile counts only when the screen opens again.
//
//   DatiDirittiOperatore DirittiOperatore;
//   DirittiOperatore.carica(rigaDiCommessi);      // column name -> value
//   vendita->setEnabled(DirittiOperatore.consentito("vendita"));
//
// Rights fail closed: without a row (the operator has no commessi row, or
// carica was never called), for a column the row lacks and for a name that is
// not a right, consentito is false. A value allows only when its text is "1".
//
// tabellaDiritti, below, is the one list of the 43 rights: their columns,
// their boxes on the operator screen and every control that any screen gates
// with them.

#include <QString>
#include <QVariantMap>
#include <array>

namespace orvella::records {

// The 43 rights, one row each, in the order of the operator screen's boxes:
// the column of commessi, the check box that shows it on the operator screen
// ope02 and where that box stands, the rule the box follows there when it is
// a group box, and every control that the column gates (its readers). The
// operator screen is built from this table; the gates name their columns
// themselves, and the screen tests check both ways that every gate of every
// screen is here and every reader here is a gate.
//
// On ope02 (eight tabs of the tab control tab1, four to a row):
// * A box stands (`posto`) on a tab, inside a frame of it or on the tab
//   itself, in the left or right column of that place, boxes of one place
//   top to bottom in the table's order.
// * A group box (`gruppo`) shows a tab: the tab is shown while one of the group
//   boxes that open it is ticked, hidden when none is. A group box may also
//   govern a frame: "Archivi di base" is shown while its box is
//   ticked; the other four frames are enabled while theirs is, and unticking
//   that box clears every box in its frame. The boxes on a hidden tab keep
//   their ticks and are saved as they stand.
//
// Readers (`lettori`): Abilita, the control is enabled exactly when the right
// allows it (every archive screen, the home screen, the archives menu);
// Supervisore, a key of the sales screen that asks the supervisor's
// authorisation when the right is missing (storno and reso_merce: a negative
// quantity typed in the code box eanw, a void or a return). acconti is read
// by no screen: its box is shown, loaded and saved like the others. dati_punti, dati_totale and
// dati_articolo gate the Conferma keys of the general-data screen info01's rule pages (the loyalty
// points, the discounts on the subtotal and on an article).

enum class SchedaDiritti : int {
    Principale = 0,  // "Principale", always shown
    ArticoliIva = 1, // "Articoli && Aliquote IVA"
    Clienti = 2,
    Offerte = 3,
    Operatori = 4,
    Reparti = 5,
    SocietaDati = 6, // "Società && Dati Generali"
    Vendita = 7,
};
inline constexpr int numeroSchede = 8;

enum class RiquadroDiritti : int {
    Nessuno,       // on the tab itself
    ArchiviDiBase, // Frame2, on "Principale"
    Articoli,      // Frame3
    AliquoteIva,   // Frame4
    Societa,       // Frame5
    DatiGenerali,  // Frame6
};

enum class ModoLettura {
    Abilita,     // the control is enabled exactly when the right allows it
    Supervisore, // the sales key asks the supervisor when the right is missing
};

struct LettoreDiritto {
    const char* schermo = nullptr;   // object name of the screen ("mainA"); nullptr: no reader
    const char* controllo = nullptr; // the control it gates ("operatori")
    ModoLettura modo = ModoLettura::Abilita;
};

// Where a right's box stands on ope02: its tab, its frame there (Nessuno: on
// the tab itself) and the column (`lato`: 0 left, 1 right).
struct PostoDiritto {
    SchedaDiritti scheda;
    RiquadroDiritti riquadro;
    int lato;
};

// The rule of a group box: the tab it opens (Principale: none) and the frame
// it governs (Nessuno: none).
struct GruppoDiritto {
    SchedaDiritti apre;
    RiquadroDiritti guida;
};

struct Diritto {
    const char* colonna;    // the column of commessi
    const char* casella;    // the check box on ope02
    const char* didascalia; // its caption
    PostoDiritto posto;
    GruppoDiritto gruppo;
    std::array<LettoreDiritto, 5> lettori; // the first ones; the rest (all for acconti) none
};

namespace detail {

using S = SchedaDiritti;
using R = RiquadroDiritti;

template <class... T> constexpr std::array<LettoreDiritto, 5> lettori(T... l) {
    return {l...};
}
constexpr LettoreDiritto abilita(const char* schermo, const char* controllo) {
    return {schermo, controllo, ModoLettura::Abilita};
}
// A key of the sales screen that asks the supervisor.
constexpr LettoreDiritto supervisore(const char* controllo) {
    return {"ven02c", controllo, ModoLettura::Supervisore};
}

inline constexpr PostoDiritto principale{S::Principale, R::Nessuno, 0};
inline constexpr PostoDiritto archiviSinistra{S::Principale, R::ArchiviDiBase, 0};
inline constexpr PostoDiritto archiviDestra{S::Principale, R::ArchiviDiBase, 1};
inline constexpr PostoDiritto articoli{S::ArticoliIva, R::Articoli, 0};
inline constexpr PostoDiritto aliquote{S::ArticoliIva, R::AliquoteIva, 0};
inline constexpr PostoDiritto clienti{S::Clienti, R::Nessuno, 0};
inline constexpr PostoDiritto offerte{S::Offerte, R::Nessuno, 0};
inline constexpr PostoDiritto operatori{S::Operatori, R::Nessuno, 0};
inline constexpr PostoDiritto reparti{S::Reparti, R::Nessuno, 0};
inline constexpr PostoDiritto societa{S::SocietaDati, R::Societa, 0};
inline constexpr PostoDiritto datiGenerali{S::SocietaDati, R::DatiGenerali, 0};
inline constexpr PostoDiritto venditaSinistra{S::Vendita, R::Nessuno, 0};
inline constexpr PostoDiritto venditaDestra{S::Vendita, R::Nessuno, 1};

inline constexpr GruppoDiritto nessunGruppo{S::Principale, R::Nessuno};
constexpr GruppoDiritto apre(S scheda, R riquadro = R::Nessuno) {
    return {scheda, riquadro};
}
constexpr GruppoDiritto governa(R riquadro) {
    return {S::Principale, riquadro};
}

} // namespace detail

inline constexpr std::array<Diritto, 43> tabellaDiritti = [] {
    using namespace detail;
    constexpr GruppoDiritto nessuno = nessunGruppo;
    return std::array<Diritto, 43>{{
        // The tab "Principale".
        {"archivi", "archiviw", "Archivi di base", principale, governa(R::ArchiviDiBase),
         lettori(abilita("main", "archivi"))},
        {"chiusura_fiscale", "chiusuraw", "Chiusura fiscale", principale, nessuno,
         lettori(abilita("main", "chiusfisc"))},
        {"test_cassa", "testw", "Test Cassa", principale, nessuno,
         lettori(abilita("main", "test"))},
        {"vendita", "venditaw", "Vendita", principale, apre(S::Vendita),
         lettori(abilita("main", "vendita"))},
        // The frame "Archivi di base": the group boxes of the other tabs.
        {"articoli", "articoliw", "Articoli", archiviSinistra, apre(S::ArticoliIva, R::Articoli),
         lettori(abilita("mainA", "articoli"), supervisore("articolo"))},
        {"clienti", "clientiw", "Clienti", archiviSinistra, apre(S::Clienti),
         lettori(abilita("mainA", "clienti"), supervisore("cliente"))},
        {"offerte", "offertew", "Offerte", archiviSinistra, apre(S::Offerte),
         lettori(abilita("mainA", "offerte"))},
        {"iva", "ivaw", "Aliquote IVA", archiviSinistra, apre(S::ArticoliIva, R::AliquoteIva),
         lettori(abilita("mainA", "iva"))},
        {"operatori", "operatoriw", "Operatori", archiviDestra, apre(S::Operatori),
         lettori(abilita("mainA", "operatori"))},
        {"reparti", "repartiw", "Reparti", archiviDestra, apre(S::Reparti),
         lettori(abilita("mainA", "reparti"))},
        {"società", "societàw", "Società", archiviDestra, apre(S::SocietaDati, R::Societa),
         lettori(abilita("mainA", "societa"))},
        {"dati", "datiw", "Dati Generali", archiviDestra, apre(S::SocietaDati, R::DatiGenerali),
         lettori(abilita("mainA", "ristampa"))},
        // The sub-rights of the archive screens.
        {"articoli_gestione", "articoli_modificaw", "Inserimento + Modifica", articoli, nessuno,
         lettori(abilita("lis01", "Command3"), abilita("art06", "Command1"),
                 abilita("art06", "Command2"), abilita("art15", "Command1"))},
        {"iva_gestione", "iva_modificaw", "Inserimento + Modifica", aliquote, nessuno,
         lettori(abilita("iva01", "Command1"), abilita("iva02", "Command1"))},
        {"iva_cancella", "iva_cancellaw", "Cancellazione", aliquote, nessuno,
         lettori(abilita("iva01", "Command2"))},
        {"clienti_gestione", "clienti_modificaw", "Inserimento + Modifica", clienti, nessuno,
         lettori(abilita("cli03", "Command2"), abilita("cli01", "Command4"))},
        {"clienti_cancella", "clienti_cancellaw", "Cancellazione", clienti, nessuno,
         lettori(abilita("cli03", "Command6"))},
        {"offerte_gestione", "offerte_modificaw", "Inserimento + Modifica", offerte, nessuno,
         lettori(abilita("off01", "Command1"), abilita("off01", "Command4"),
                 abilita("off02", "Command1"), abilita("off02", "Command3"),
                 abilita("off02", "Command4"))},
        {"offerte_cancella", "offerte_cancellaw", "Cancellazione", offerte, nessuno,
         lettori(abilita("off01", "Command6"))},
        {"operatori_gestione", "operatori_modificaw", "Inserimento + Modifica", operatori, nessuno,
         lettori(abilita("ope01", "Command1"), abilita("ope02", "Command1"))},
        {"operatori_cancella", "operatori_cancellaw", "Cancellazione", operatori, nessuno,
         lettori(abilita("ope01", "Command2"))},
        {"operatori_stampa", "operatori_stampaw", "Stampa report movimenti degli operatori",
         operatori, nessuno, lettori(abilita("ope01", "Command4"))},
        {"reparti_gestione", "reparti_modificaw", "Inserimento + Modifica", reparti, nessuno,
         lettori(abilita("ali04", "Command1"), abilita("ali04a", "Command1"))},
        {"reparti_cancella", "reparti_cancellaw", "Cancellazione", reparti, nessuno,
         lettori(abilita("ali04", "Command4"))},
        {"reparti_stampa", "reparti_stampaw", "Stampa report totali dei reparti", reparti, nessuno,
         lettori(abilita("ali04", "Command5"))},
        {"società_gestione", "società_modificaw", "Modifica dati società e cassa", societa, nessuno,
         lettori(abilita("ute01", "Command2"))},
        // The pages of the general-data screen.
        {"dati_punti", "dati_puntiw", "Impostazioni soglia punti", datiGenerali, nessuno,
         lettori(abilita("info01", "confPunti"))},
        {"dati_totale", "dati_totalew", "Impostazioni sconto totale", datiGenerali, nessuno,
         lettori(abilita("info01", "totConf"))},
        {"dati_articolo", "dati_articolow", "Impostazioni sconto articolo", datiGenerali, nessuno,
         lettori(abilita("info01", "artConf"))},
        // The sales screen.
        {"storno", "vendita_stornow", "Storno", venditaSinistra, nessuno,
         lettori(supervisore("eanw"))},
        {"sconto_articoli", "sconto_articoliw", "Sconto articolo", venditaSinistra, nessuno,
         lettori(supervisore("scontoPerc1"), supervisore("scontoVal1"))},
        {"annulla_scontrino", "annulla_scontrinow", "Annullamento dello scontrino", venditaSinistra,
         nessuno, lettori(supervisore("annSco"))},
        {"prelievo", "prelievow", "Prelievo", venditaSinistra, nessuno,
         lettori(supervisore("prelievo"))},
        {"acconti", "accontiw", "Gestione degli acconti", venditaSinistra, nessuno, lettori()},
        {"cancella_riga", "canc_rigaw", "Cancella riga", venditaSinistra, nessuno,
         lettori(supervisore("flex1"))},
        {"visualizza_totali", "vistotw", "Visualizza totali", venditaSinistra, nessuno,
         lettori(supervisore("totale"))},
        {"reso_merce", "reso_mercew", "Reso merce", venditaDestra, nessuno,
         lettori(supervisore("eanw"))},
        {"sconto_totale", "sconto_totalew", "Sconto totale scontrino", venditaDestra, nessuno,
         lettori(supervisore("scontoPerc2"), supervisore("scontoVal2"))},
        {"sospendi_scontrino", "sospendi_scontrinow", "Sospensione dello scontrino", venditaDestra,
         nessuno, lettori(supervisore("sosSco"))},
        {"versamento", "versamentow", "Versamento", venditaDestra, nessuno,
         lettori(supervisore("versamento"))},
        {"fondo_cassa", "fondo_cassaw", "Fondo cassa", venditaDestra, nessuno,
         lettori(supervisore("fondo"))},
        {"ristampa_scontrino", "ristampa_scow", "Ristampa Scontrino", venditaDestra, nessuno,
         lettori(supervisore("forza"), supervisore("ristampa"))},
        {"apri_cassetto", "cassettow", "Apri cassetto", venditaDestra, nessuno,
         lettori(supervisore("apri"))},
    }};
}();

// The right columns of commessi, in the table's order.
inline constexpr std::array<const char*, 43> colonneDiritti = [] {
    std::array<const char*, 43> colonne{};
    for (std::size_t i = 0; i < tabellaDiritti.size(); ++i)
        colonne[i] = tabellaDiritti[i].colonna;
    return colonne;
}();

// The row of a column in tabellaDiritti, -1 for a name that is not a right.
int posizioneDiritto(const QString& colonna);

class DatiDirittiOperatore {
public:
    // Takes the rights from the operator's commessi row. Column names are
    // matched without regard to letter case.
    void carica(const QVariantMap& riga);

    // No row: every right denied.
    void azzera() { *this = {}; }

    bool rigaTrovata() const { return rigaTrovata_; }

    // The right `colonna` (a name of colonneDiritti) is allowed.
    bool consentito(const QString& colonna) const;

private:
    std::array<bool, colonneDiritti.size()> consentiti_{};
    bool rigaTrovata_ = false;
};

} // namespace orvella::records
