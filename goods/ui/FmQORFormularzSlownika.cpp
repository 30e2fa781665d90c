/*
 * Gives the edit windows of goods dictionary entries their common parts: caption, icon, plain
 * labels and the button bar under an ordered list. Texts are looked up in the section passed to
 * the constructor, with the Polish wording as the fallback. A derived window builds the bar once
 * with PrzyciskiListy and then calls UstawPrzyciskiListy whenever the current row or the number of
 * rows changes.
 */
#include "goods/ui/FmQORFormularzSlownika.h"

#include "framework/DmQORElement.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QLabel>

TFmQORFormularzSlownika::TFmQORFormularzSlownika(QWidget* owner, TDmQORElement* element,
                                                 const QString& sekcja, const QString& ikona)
    : TFmQORFormularzElementu(owner, element), FSekcja(sekcja), FIkona(ikona)
{
}

void TFmQORFormularzSlownika::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = FIkona;
    nakladka.clear();
}

// `istniejacy` has to end with the opening bracket, since the closing one is added here: "Parametr
// [" and id 12 give "Parametr [12]".
void TFmQORFormularzSlownika::UstawTytul(const QString& nowy, const QString& istniejacy)
{
    setWindowTitle(Element->CzyNowy() ? Tekst(QStringLiteral("str"), nowy)
                                      : Tekst(QStringLiteral("str_00001"), istniejacy) +
                                            QString::number(Element->PodajId()) + QLatin1Char(']'));
}

QString TFmQORFormularzSlownika::Tekst(const QString& id, const QString& domyslny) const
{
    return TMLgTools::GetString(FSekcja, id, domyslny);
}

QLabel* TFmQORFormularzSlownika::Etykieta(const char* nazwa, const QString& tekst, int lewa, int gora)
{
    auto* l = new QLabel(tekst, PodajObszar());
    l->setObjectName(QString::fromLatin1(nazwa));
    l->move(lewa, gora);
    l->adjustSize();
    return l;
}

TMStatusButtonBar* TFmQORFormularzSlownika::PrzyciskiListy(
    QWidget* rodzic, const QString& dodaj, const QString& usun, const QString& przesun,
    std::function<void(TMStatusButton* przycisk, bool& obsluzony)> obsluga)
{
    auto* bar = new TMStatusButtonBar(rodzic);
    bar->setObjectName(QStringLiteral("SBarLista"));
    if (!dodaj.isEmpty())
        bar->AddButton(QStringLiteral("Dodaj"), dodaj, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    bar->AddButton(QStringLiteral("Usun"), usun, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // No key of its own: its caption names the keys that move a row.
    bar->AddButton(QStringLiteral("Przesun"), przesun, QKeySequence())
        ->SetShortCutText(QStringLiteral("Shift+Strzałki"));
    bar->AddButton(QStringLiteral("WGore"), QStringLiteral("WGore"), QKeySequence(Qt::SHIFT | Qt::Key_Up),
                   false);
    bar->AddButton(QStringLiteral("WDol"), QStringLiteral("WDol"), QKeySequence(Qt::SHIFT | Qt::Key_Down),
                   false);
    // The bar outlives this call, so the handler is moved into the lambda. An exception is stopped
    // here and marks the click as handled, so it does not travel on into the bar.
    bar->SetOnButtonClick([this, obsluga = std::move(obsluga)](TMStatusButton* p, bool& obsluzony) {
        try {
            obsluga(p, obsluzony);
        } catch (const std::exception& blad) {
            obsluzony = true;
            PokazBlad(blad);
        }
    });
    return bar;
}

// Row 0 of 3 can be removed and moved down but not up; a single row can only be removed. A button
// that the bar lacks is skipped.
void TFmQORFormularzSlownika::UstawPrzyciskiListy(TMStatusButtonBar* bar, bool wiersz, int biezacy, int ile)
{
    auto ustaw = [bar](const char* nazwa, bool stan) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa)))
            p->SetEnabled(stan);
    };
    ustaw("Usun", wiersz);
    ustaw("Przesun", wiersz && ile >= 2);
    ustaw("WGore", wiersz && ile >= 2 && biezacy > 0);
    ustaw("WDol", wiersz && ile >= 2 && biezacy < ile - 1);
}
