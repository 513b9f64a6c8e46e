#pragma once
// The home screen `main`: shown by a good login. Its load reads the till
// configuration (ImpostazioniCassa), completes PercorsiCassa, marks the till
// open ("A" with the operator), shows the company data, the lamps, the
// operator, the date and a running clock, and enables its keys from the
// operator's rights. Its keys: VENDITA (the sales screen), ARCHIVI DI BASE
// (the archives menu mainA), TEST CASSA (a test document on the fiscal
// printer), CHIUSURA FISCALE (the outside program chiusura.exe) and USCITA
// (end of the shift). Its load tells the documents closed and not yet
// printed (printing/print_state.h). Its unload marks the till closed ("C")
// and ends the till's outside programs.
//
// The screen and its controls keep the names the other screens use:
//   schermo<main>().Picture1->pvo->caption()   the till lamp (the menu copies it)
//   schermo<main>().apriCassa()                 marks the till open
//   schermo<main>().show()                      back from the sales or settings screen

#include "core/records/operator_rights.h"
#include "platform/forms/form.h"
#include "platform/process/program_run.h"
#include "platform/serial/mscomm.h"

#include <memory>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class MyCommandButton;
class PictureBox;
class Timer;
} // namespace orvella::forms

namespace orvella {

class PannelloCassa;

// Shows the sales screen ven02c (the VENDITA key); its ESCI comes back to
// `chiamante`.
void mostraVendite(forms::Form& chiamante);

class main : public forms::Form {
    Q_OBJECT
public:
    main();
    ~main() override;

    // Marks the till open in the till record and in ImpostazioniCassa.
    void apriCassa();
    // The AXON test document into PercorsiCassa.fileAxon; a document that
    // cannot be written is told to the operator.
    void stampaProvaAXON();

    PannelloCassa* Picture1;
    forms::PictureBox* Picture9;
    forms::MyCommandButton* archivi;
    forms::MyCommandButton* chiusfisc;
    forms::MyCommandButton* vendita;
    forms::MyCommandButton* test;
    forms::MyCommandButton* uscita;
    forms::Timer* Timer1;
    serial::MSComm MSComm1;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // The till's database, opened the first time it is needed.
    db::Database& database();
    // Each key enabled exactly when its right allows it; USCITA always.
    void abilitaPulsanti(const records::DatiDirittiOperatore& diritti);
    void stampaProvaXONXOFFc();
    // The documents closed and not yet printed (a print that failed, a till
    // stopped while printing) are told, with where they are printed.
    void avvisaDaStampare();

    void vendita_Click();
    void archivi_Click();
    void test_Click();
    void chiusfisc_Click();
    void uscita_Click();
    void chiusuraTerminata(bool riuscito, const QString& descrizione);

    std::shared_ptr<db::Database> db_;
    process::Esecuzione chiusura_;
    bool chiusuraConsentita_ = false;
};

} // namespace orvella
