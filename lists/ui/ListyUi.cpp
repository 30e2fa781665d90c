#include "lists/ui/ListyUi.h"

#include "lists/OknoWykLadWTle.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"

void ZarejestrujListyUi()
{
    TOknoWykLadWTle::ZarejestrujOkno(
        [](TQORWykLadWTle_Abstrakcyjny& lista) -> std::unique_ptr<TOknoWykLadWTle> {
            return std::make_unique<TFmQORWykLadWTleOkno>(nullptr, lista);
        });
}
