// RIPETI ULTIMO on the real screen: refused with no receipt open.

#include "control_fixture.h"

namespace orvella::test {
namespace {

class Ripeti : public Controllo {};

TEST_F(Ripeti, WithNoReceiptOpenNothingIsRungUp) {
    ven02c& s = funzioni();
    RigaCorrente.eanPrecedente = QStringLiteral("8001234000011");
    EXPECT_EQ(messaggio(s.ripUlt), "ATTENZIONE!!! Articolo o reparto non trovato...");
    EXPECT_TRUE(leggiRighe(*database()).empty());
    EXPECT_EQ(s.focusWidget(), s.eanw);
}

} // namespace
} // namespace orvella::test
