#pragma once

#include <functional>
#include <memory>

class TQORWykLadWTle_Abstrakcyjny;

// What a background list needs of its window, which the window library registers (ZarejestrujOkno), so the
// list shows it without linking widgets.
class TOknoWykLadWTle
{
public:
    // Modal results.
    enum { Zatwierdzono = 1, Anulowano = 2, BezWyboru = 12 };

    virtual ~TOknoWykLadWTle() = default;
    virtual void WczytajUstawienia() = 0;
    // Starts the first load; one of the modal results.
    virtual int ShowModal() = 0;
    virtual void ZapiszUstawienia() = 0;
    // Paints the whole grid at once, so rows a check has just unmarked show so before it explains why.
    virtual void PrzerysujSiatke() {}

    using TFabryka = std::function<std::unique_ptr<TOknoWykLadWTle>(TQORWykLadWTle_Abstrakcyjny& lista)>;
    static void ZarejestrujOkno(TFabryka fabryka);
    static std::unique_ptr<TOknoWykLadWTle> UtworzOkno(TQORWykLadWTle_Abstrakcyjny& lista);
};
