#pragma once

#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "platform/qordb/QORFiltrKontekstowy.h"

#include <QString>
#include <functional>

class TQORWykLadWTle_Filtr;
class TQORWykLadWTle_ListaFiltrow;
class TQORPolaFiltrowane;

// The hint of a filter's button: the one chosen column by its description, else the number of them.
QString PodpowiedzKolumn(const TQORPolaFiltrowane& pola, const QString& jednej, const QString& wielu);

// The conditions of every filter of the kind, each filter through the database package's condition objects
// on its own columns (a filter adds none to the list when it restricts nothing); whether any was appended.
bool DodajWarunkiFiltrow(
    const TQORWykLadWTle_ListaFiltrow& filtry, int rodzaj, QString& sql, bool dlaSklepow,
    const TQORWykLadWTle_WarunekPola& warunekPola, int opcje,
    const std::function<void(const TQORWykLadWTle_Filtr&, TQORFiltrKontekstowy::TLista&)>& dodajWarunek);
