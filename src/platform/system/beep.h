#pragma once
// Beep: a tone of a frequency (Hz) for a duration (ms), such as the sales
// screen's error sound (3000 Hz 200 ms, 1800 Hz 600 ms, 3000 Hz 1000 ms).
//
// The tones go to the installed speaker. The program's own is the system's:
// the PC speaker through the console (KIOCSOUND) where this program may use
// it, else the desktop's bell (QApplication::beep) or the terminal bell. In
// every case a tone takes its whole duration before Beep returns, so a
// sequence keeps its order and rhythm. A frequency outside 37..32767 Hz sounds
// nothing but still takes its time.
//
// Another speaker can be installed in its place, for instance one that
// records the tones.

namespace orvella::system {

class Altoparlante {
public:
    virtual ~Altoparlante() = default;
    virtual void suona(int frequenza, int durata) = 0;
};

// Installs `altoparlante` (not owned; it must outlive its use), or the
// system's own with nullptr. Returns the one installed before (nullptr for the
// system's own).
Altoparlante* impostaAltoparlante(Altoparlante* altoparlante);

void Beep(int frequenza, int durata);

} // namespace orvella::system
