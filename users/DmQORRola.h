#pragma once

#include "framework/DmQORElement.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QString>

class TDmQORWDWykazy;

// One role (table Rola) with its permission set (RolaUprawnienie). A role that dictates its users' rights
// passes its set to every user holding it when saved.
class TDmQORRola : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 27;
    static constexpr int ZmianaDodana = 280;
    static constexpr int ZmianaZmieniona = 281;
    static constexpr int ZmianaDezaktywowana = 282;
    static constexpr int ZmianaAktywna = 283;

    TDmQORRola(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwePolaId() override;
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    int PodajTyp();
    void UstawTyp(int typ);
    bool CzyAktywna();
    void UstawAktywna(bool aktywna);
    bool CzyDomyslna();
    void UstawDomyslna(bool domyslna);
    bool CzyUprawnieniaZRoli();
    void UstawUprawnieniaZRoli(bool zRoli);
    static bool CzyUprawnieniaZRoli(TDmQORWDWykazy* wykazy, int rolaId);
    // Whether the logged-in user holds this role (by id), which then never loses login nor right 0 while he
    // holds them himself.
    bool CzyRolaZalogowanego();
    // Whether the logged-in user may put the code into the role: nobody gives a right he does not hold
    // himself, unless the role, as loaded, gave it to its users already. The role markers are no rights and
    // always pass.
    bool MoznaNadac(int kod);
    // Takes out of the working set every code that MoznaNadac refuses (a paste brings what its source held).
    void UsunNienadawalne();

    TQORUprawnienia UprawnieniaWczytane;
    TQORUprawnienia Uprawnienia;
    bool TylkoUprawnieniaKasowe = false;

private:
    TMField& Pole(const QString& nazwa);
    // The role as loaded gave its users its rights: its rows were in force, not left from an earlier setting.
    bool FUprawnieniaWMocy = false;
    void Sprawdz(int id);
    // The role's own rows, the marker codes and the users' rights of a dictating role.
    void ZapiszUprawnienia(int id, bool zalogowanego);
    void UsunInneDomyslne(int id);
};

// The first role of the name and type (active ones only when asked), other than the given id; -1 none.
int ZnajdzRolePoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa, int typ, int pominId, bool tylkoAktywne);
// The id after the lowest id whose successor is free; 1 for an empty table.
int PodajWolneIdRoli(TDmQORWDWykazy* wykazy);
QString OpisRoliDoRejestru(const QString& nazwa, int typ, bool aktywna, bool domyslna, bool zRoli);
QString NazwaTypuRoli(int typ);
