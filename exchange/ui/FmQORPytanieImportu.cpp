/*
 * Builds a small question dialog whose texts and buttons come from the caller, and returns the
 * answer as a modal result. The constructor lays out the labels and adds the buttons,
 * PokazPytanieImportu fills in the description and runs the dialog, and ObsluzPrzycisk turns a
 * pressed button into its result.
 */
#include "exchange/ui/FmQORPytanieImportu.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

TFmQORPytanieImportu::TFmQORPytanieImportu(QWidget* owner, const QString& sekcja, const char* tytul,
                                           const char* wybor, QColor kolorOpisu, int szerokosc,
                                           std::vector<TPrzycisk> przyciski)
    : TFmQORWDDlgBase(owner), FPrzyciski(std::move(przyciski))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(6, 6, 6, 6);
    LblOpis = new QLabel(obszar);
    LblOpis->setObjectName(QStringLiteral("LblOpis"));
    LblOpis->setWordWrap(true);
    LblOpis->setMinimumHeight(33);
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPixelSize(13);
    czcionka.setItalic(true);
    LblOpis->setFont(czcionka);
    LblOpis->setStyleSheet(QStringLiteral("color: %1").arg(kolorOpisu.name()));
    LblWybor = new QLabel(obszar);
    LblWybor->setObjectName(QStringLiteral("LblWybor"));
    LblWybor->setWordWrap(true);
    LblWybor->setText(
        TMLgTools::GetString(sekcja, QStringLiteral("LblWyborCaption"), QString::fromUtf8(wybor)));
    uklad->addWidget(LblOpis);
    uklad->addWidget(LblWybor);
    uklad->addStretch();

    // Starts from the names given by PrzyciskiPol, so those buttons are translated together with
    // the ones added here.
    QStringList nazwy = PrzyciskiPol();
    // Reads the member, not the parameter, which was moved from in the initialiser list.
    for (const TPrzycisk& p : FPrzyciski) {
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf8(p.Tekst), p.Klawisz);
        nazwy.append(QString::fromLatin1(p.Nazwa));
    }
    PrzetlumaczPrzyciski(sekcja, nazwy);
    setWindowTitle(TMLgTools::GetString(sekcja, QStringLiteral("Caption"), QString::fromUtf8(tytul)));
    // Done after the texts are set, as they affect the size hint. A hint of 300 by 80 with
    // szerokosc 400 gives 400 by 92.
    resize(sizeHint().expandedTo(QSize(szerokosc, 92)));
    UstawRamkeStala();
}

bool TFmQORPytanieImportu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    // A button that is not allowed, or not in FPrzyciski, is left to the base class.
    if (akcjaDozwolona)
        for (const TPrzycisk& p : FPrzyciski)
            if (przycisk->HasName(QString::fromLatin1(p.Nazwa))) {
                UstawWynikModalny(p.Wynik);
                return true;
            }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

int PokazPytanieImportu(TFmQORPytanieImportu& okno, const QString& opis, const QString& kluczOkna)
{
    okno.LblOpis->setText(opis);
    okno.WczytajUstawienia(kluczOkna);
    const int wynik = okno.ShowModal();
    // Settings are saved under the key they were loaded from, whatever the answer was.
    okno.ZapiszUstawienia(kluczOkna);
    return wynik;
}
