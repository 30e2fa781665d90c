/*
 * Composes the company's name, address, tax number, phone and bank account from numbered
 * parameters and writes them into a print band.
 */
#include "printing/PasmoFirmy.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MPrintBand.h"

void WypelnijPasmoFirmy(TDmQORWDWykazy* wykazy, TMPrintBand& pasmo, bool wymagane, const QString& etykietaNip,
                        const QString& etykietaTel)
{
    // Missing lists or a missing parameter give an empty text, so a labelled field then shows its
    // label alone.
    const auto p = [wykazy](int numer) {
        TMCfgParam* parametr = wykazy ? wykazy->PodajParametr(numer, false) : nullptr;
        return parametr ? parametr->GetAsString() : QString();
    };
    const auto ustaw = [&](const char* nazwa, const QString& tekst) {
        if (TMPrintField* f =
                wymagane ? &pasmo.FieldByName(QLatin1String(nazwa)) : pasmo.FindField(QLatin1String(nazwa)))
            f->SetText(tekst);
    };
    ustaw("Nazwa", p(384) + QLatin1Char(' ') + p(385));
    QString adres = p(386) + QLatin1Char(' ') + p(392);
    if (!p(393).isEmpty())
        adres += QLatin1Char('/') + p(393);
    // With 386 = A, 392 = 5, 393 = 2, 387 = B and 388 = C the text is "A 5/2, B C".
    adres += QStringLiteral(", ") + p(387) + QLatin1Char(' ') + p(388);
    ustaw("Adres", adres);
    ustaw("NIP", etykietaNip + p(396));
    ustaw("Tel", etykietaTel + p(390));
    ustaw("BankKonto", p(394) + QLatin1Char(' ') + p(395));
}
