#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/UslugiHarmWpisow.h"

class TDmQORHarmWpis;
class TDmQORWDWykazy;

// The schedule-entry record as the lists reach it: a record of its own on the configuration module.
class TRekordHarmWpisuCen : public TRekordHarmWpisu
{
public:
    explicit TRekordHarmWpisuCen(TDmQORWDWykazy& wykazy);
    ~TRekordHarmWpisuCen() override;

    void Nowy() override;
    void Wczytaj(int id) override;
    bool Edytuj() override;
    int PodajId() const override;
    int PodajTyp() const override;
    void UstawTyp(int typ) override;
    int PodajStatus() const override;
    void KopiujZ(const TRekordHarmWpisu& zrodlo) override;

    TDmQORHarmWpis& Wpis() const { return *FWpis; }

private:
    TDmQORWDBase::TModul<TDmQORHarmWpis> FWpis;
};
