#pragma once
// Records the tones of Beep in place of the speaker, for as long as it lives;
// the tones take no time here.

#include "platform/system/beep.h"

#include <QList>

namespace orvella::test {

class ToneRecorder : public system::Altoparlante {
public:
    struct Tono {
        int frequenza = 0;
        int durata = 0;
        bool operator==(const Tono&) const = default;
    };

    ToneRecorder() : prima_(system::impostaAltoparlante(this)) {}
    ~ToneRecorder() override { system::impostaAltoparlante(prima_); }
    ToneRecorder(const ToneRecorder&) = delete;
    ToneRecorder& operator=(const ToneRecorder&) = delete;

    void suona(int frequenza, int durata) override { toni.append({frequenza, durata}); }

    QList<Tono> toni;

private:
    system::Altoparlante* prima_;
};

} // namespace orvella::test
