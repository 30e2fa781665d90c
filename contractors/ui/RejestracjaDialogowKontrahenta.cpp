#include "contractors/ui/RejestracjaDialogowKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/ui/FmQORPWD.h"
#include "contractors/ui/FmQORWyborParametrowKontrahenta.h"
#include "contractors/ui/FmQORWykazKthParam.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/FmQORWykazElementow.h"

#include <QString>
#include <optional>

void ZarejestrujDialogiKontrahenta()
{
    ZarejestrujOknoWykazu<TDmQORListaKthParam, TFmQORWykazKthParam>();
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    uslugi.WybierzParametryKontrahenta = [](TDmQORWDWykazy*, TDmQORKontrahent& k, int rodzaj, bool zmiany) {
        return TFmQORWyborParametrowKontrahenta::WybierzParametry(k, rodzaj, zmiany);
    };
    uslugi.WprowadzHasloFtp = []() -> std::optional<QString> {
        QString haslo;
        if (!TFmQORPWD::Pokaz(haslo))
            return std::nullopt;
        return haslo;
    };
}
