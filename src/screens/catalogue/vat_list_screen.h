#pragma once
// The VAT-rate list iva01 ("Gestione Aliquote IVA"), opened by the archives
// menu's ALIQUOTE IVA: every rate of aliquote by code, searched from a code
// (read as a number) or from a description on, on every change of its box;
// NUOVO, CANCELLA, VEDI open or delete a rate through the detail iva02, which
// shows the list again, loaded afresh, when it is done. The chosen rate is
// SelezioneCorrente.codali ("00": none). A rate that an article or a
// department carries is not deleted.

#include "screens/shared/list_screen.h"

namespace orvella {

class iva01 : public SchermoElenco {
    Q_OBJECT
public:
    iva01();

protected:
    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
};

} // namespace orvella
