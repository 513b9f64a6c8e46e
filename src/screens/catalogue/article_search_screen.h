#pragma once
// The article search lis01 ("Selezione Articoli"), opened by the archives
// menu's ARTICOLI: a part of the code, a part of the description, a
// department and a type ("Tutti" for every type; the articles sold by weight
// are listed only under it) make the filter of the article list art06, which
// ELENCO (or Enter in the description) opens in its place, or says that no
// article passes it. NUOVO (right articoli_gestione) closes the search and
// opens the detail art15 for a new article; after its save the search opens
// again. ESCI closes it. Each opening starts with empty boxes and "Tutti".

#include "platform/forms/form.h"

#include <memory>
#include <optional>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class DataCombo;
class Frame;
class Label;
class MyCommandButton;
class OptionButton;
class TextBox;
} // namespace orvella::forms

namespace orvella {

class lis01 : public forms::Form {
    Q_OBJECT
public:
    lis01();

    // Shows the search, loaded afresh, over `ritorno` (where ESCI returns).
    static lis01& mostra(forms::Form* ritorno);

    // Builds the filter and opens the list ("ELENCO").
    void ri();
    // Paints the boxes white.
    void chiaro();

    forms::Label* Label1;
    forms::TextBox* eanw;
    forms::TextBox* ricew;
    forms::DataCombo* DBCombo1;
    forms::Frame* Frame1;             // the types
    forms::OptionButton* Option1;     // "Tutti"
    forms::OptionButton* Option4;     // "Generici", type 1
    forms::OptionButton* Option3;     // "Regalo", type 2
    forms::OptionButton* Option2;     // "Acconti", type 3
    forms::OptionButton* Option5;     // "PLU", type 4
    forms::MyCommandButton* Command1; // ELENCO
    forms::MyCommandButton* Command3; // NUOVO
    forms::MyCommandButton* Command2; // ESCI
    forms::Label* Label23;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    db::Database& db();
    void evidenzia(QWidget* casella);
    std::optional<int> tipoScelto() const;
    void Command3_Click();
    void Command2_Click();

    std::shared_ptr<db::Database> db_;
};

} // namespace orvella
