// The till's print state in a real installation's database: the points a
// close stored print with the receipt whenever it prints, the "not yet
// printed" mark goes only with a send that went out whole, a send cut off
// part-way leaves the printer marked until a document goes out whole, and a
// database made before these tables works and tells nothing.

#include "core/db/database.h"
#include "printing/print_state.h"
#include "support/temp_installation.h"

#include <gtest/gtest.h>

using namespace orvella;
using printing::Esito;
using printing::ScontrinoDaStampare;

namespace {

class StatoStampa : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(installazione.valida()) << installazione.errore().toStdString();
        db = db::Database::apri(installazione.percorsoDatabase());
    }

    static Esito troncato() {
        Esito e = Esito::fallito(printing::Causa::ScritturaNonRiuscita, QStringLiteral("x"));
        e.troncato = true;
        return e;
    }

    test::InstallazioneTemporanea installazione{false};
    std::shared_ptr<db::Database> db;
};

TEST_F(StatoStampa, IPuntiRegistratiSonoQuelliDelloScontrino) {
    printing::registraPunti(*db, 2026, 7, printing::PuntiRegistrati{3, 10, 42.5});
    printing::registraPunti(*db, 2026, 8, printing::PuntiRegistrati{1, 0, std::nullopt});
    const auto sette = printing::puntiRegistrati(*db, 2026, 7);
    ASSERT_TRUE(sette);
    EXPECT_EQ(sette->guadagnati, 3);
    EXPECT_EQ(sette->usati, 10);
    EXPECT_EQ(sette->saldo, 42.5);
    EXPECT_EQ(printing::puntiRegistrati(*db, 2026, 8)->saldo, std::nullopt);
    // A receipt of the same number without a card holder takes the row away.
    printing::registraPunti(*db, 2026, 7, std::nullopt);
    EXPECT_FALSE(printing::puntiRegistrati(*db, 2026, 7));
    EXPECT_FALSE(printing::puntiRegistrati(*db, 2025, 8)) << "the year is part of the key";
}

TEST_F(StatoStampa, IlSegnoVaSoloConUnInvioIntero) {
    const Esito inviato = Esito::inviato();
    const Esito nonInviato =
        Esito::fallito(printing::Causa::PortaNonDisponibile, QStringLiteral("porta"));
    struct Caso {
        const char* nome;
        Esito esito;
        bool restaSegnato;
        bool troncato;
    };
    for (const Caso& c : {Caso{"sent whole", inviato, false, false},
                          Caso{"not sent at all", nonInviato, true, false},
                          Caso{"cut off", troncato(), true, true}}) {
        SCOPED_TRACE(c.nome);
        printing::segnaDaStampare(*db, 1, 2026, 12);
        EXPECT_EQ(printing::leggiStatoStampa(*db, 1).daStampare, (ScontrinoDaStampare{2026, 12}));
        printing::registraScontrinoInviato(*db, 1, 2026, 12, c.esito);
        const printing::StatoStampa s = printing::leggiStatoStampa(*db, 1);
        EXPECT_EQ(s.daStampare.has_value(), c.restaSegnato);
        EXPECT_EQ(s.troncato, c.troncato);
        printing::registraScontrinoInviato(*db, 1, 2026, 12, inviato);
    }
    // A reprint of an older receipt sent whole settles the printer, and
    // leaves the mark of the newer one.
    printing::segnaDaStampare(*db, 1, 2026, 13);
    printing::registraScontrinoInviato(*db, 1, 2026, 13, troncato());
    printing::registraScontrinoInviato(*db, 1, 2026, 12, inviato);
    EXPECT_EQ(printing::leggiStatoStampa(*db, 1).daStampare, (ScontrinoDaStampare{2026, 13}));
    EXPECT_FALSE(printing::leggiStatoStampa(*db, 1).troncato);
    // Each till record has its own state.
    EXPECT_FALSE(printing::leggiStatoStampa(*db, 2).daStampare);
}

TEST_F(StatoStampa, LoSbloccoInviatoInteroSistemaLaStampante) {
    printing::segnaDaStampare(*db, 1, 2026, 12);
    printing::registraScontrinoInviato(*db, 1, 2026, 12, troncato());
    printing::registraSblocco(*db, 1, troncato());
    EXPECT_TRUE(printing::leggiStatoStampa(*db, 1).troncato) << "a force-close cut off too";
    printing::registraSblocco(*db, 1, Esito::inviato());
    EXPECT_FALSE(printing::leggiStatoStampa(*db, 1).troncato);
    EXPECT_EQ(printing::leggiStatoStampa(*db, 1).daStampare, (ScontrinoDaStampare{2026, 12}))
        << "the receipt itself is still not printed";
}

TEST_F(StatoStampa, UnDatabaseSenzaLeTabelleFunzionaENonDiceNulla) {
    db->exec("DROP TABLE punti_scontrino");
    db->exec("DROP TABLE stato_stampa");
    printing::registraPunti(*db, 2026, 7, printing::PuntiRegistrati{3, 10, 42.5});
    EXPECT_FALSE(printing::puntiRegistrati(*db, 2026, 7));
    printing::segnaDaStampare(*db, 1, 2026, 12);
    printing::registraScontrinoInviato(*db, 1, 2026, 12, troncato());
    printing::registraSblocco(*db, 1, Esito::inviato());
    const printing::StatoStampa s = printing::leggiStatoStampa(*db, 1);
    EXPECT_FALSE(s.daStampare);
    EXPECT_FALSE(s.troncato);
}

} // namespace
