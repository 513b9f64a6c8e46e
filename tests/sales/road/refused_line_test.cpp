// A line the database refuses (here a trigger, as a full disk would): the
// operator is told, and the next code is rung up as an article on an empty
// box, whichever way the refused entry came (a deposit voucher typed, a
// department key after a typed amount, RIPETI ULTIMO of a department sale).

#include "sales/road/road_fixture.h"
#include "support/log_reader.h"

#include <functional>

namespace orvella::test {
namespace {

using testing::ModalHelper;

class RigaRifiutata : public Strada {
protected:
    void rifiuta(int tiporecord) {
        database()->exec(
            "CREATE TRIGGER rifiuta BEFORE INSERT ON movimenti WHEN NEW.tiporecord = " +
            std::to_string(tiporecord) + " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    }
};

TEST_F(RigaRifiutata, TheNextCodeIsAnArticleOnAnEmptyBox) {
    struct Caso {
        const char* nome;
        int tiporecord;
        std::function<void(ven02c&)> prima; // what runs before the refusal is set up
        std::function<void(ven02c&)> entrata;
    };
    const Caso casi[] = {
        {"deposit voucher", records::TipoRecord::rigaAcconto, nullptr,
         [](ven02c& s) {
             digita(s, QStringLiteral("9000000000100"));
         }},
        {"department key", records::TipoRecord::rigaReparto, nullptr,
         [](ven02c& s) {
             s.eanw->setText(QStringLiteral("250"));
             s.rep[1].click();
         }},
        {"RIPETI ULTIMO", records::TipoRecord::rigaReparto,
         [](ven02c& s) {
             s.eanw->setText(QStringLiteral("250"));
             s.rep[1].click();
         },
         [](ven02c& s) {
             s.mostraFunzioni();
             s.ripUlt->click();
             s.mostraHome();
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ven02c& s = apri();
        if (c.prima)
            c.prima(s);
        const std::size_t primaDelRifiuto = righe().size();
        rifiuta(c.tiporecord);
        {
            ModalHelper dialoghi;
            dialoghi.press("OK");
            c.entrata(s);
            ASSERT_EQ(dialoghi.seen().size(), 1);
            // The operator reads that nothing was recorded; the database's
            // own words are for the log.
            EXPECT_TRUE(dialoghi.seen()[0].texts.value(0).startsWith(
                "ATTENZIONE!!! Errore nell'archivio: l'archivio ha rifiutato il dato"));
            EXPECT_FALSE(dialoghi.seen()[0].texts.value(0).contains("disco pieno"));
            EXPECT_TRUE(testoRegistro().contains("disco pieno"));
        }
        database()->exec("DROP TRIGGER rifiuta");
        EXPECT_EQ(righe().size(), primaDelRifiuto);
        EXPECT_EQ(records::RigaCorrente.tiporecord, records::TipoRecord::rigaArticolo);
        EXPECT_TRUE(s.eanw->text().isEmpty());

        {
            ModalHelper nessuno; // a message here fails the case instead of waiting
            digita(s, QStringLiteral("8001234000011"));
        }
        ASSERT_EQ(righe().size(), primaDelRifiuto + 1);
        EXPECT_EQ(righe().back().at("descrizione").testo(), "SPAGHETTI 500G");
        EXPECT_EQ(righe().back().at("tiporecord").intero(), records::TipoRecord::rigaArticolo);
        chiudi();
        database()->exec("DELETE FROM movimenti");
    }
}

} // namespace
} // namespace orvella::test
