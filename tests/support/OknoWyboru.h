#pragma once

#include "framework/OknoWykazu.h"
#include "platform/korvel/MacSetOfCoords.h"

#include <QString>
#include <functional>
#include <utility>

// A list window that does what the test tells it: moves to a row and closes with a result.
class TOknoWyboru : public TOknoWykazu
{
public:
    explicit TOknoWyboru(std::function<int(TOknoWyboru&)> uzytkownik) : Uzytkownik(std::move(uzytkownik)) {}
    std::function<int(TOknoWyboru&)> Uzytkownik;
    QString TekstWszystko;
    TMacSetOfCoords Zaznaczone;

    void Przygotuj(bool) override {}
    int ShowModal() override { return Uzytkownik(*this); }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString& tekst) override { TekstWszystko = tekst; }
    void UstawMoznaPusty(bool) override {}
    TMacSetOfCoords& PodajZaznaczone() override { return Zaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }
};
