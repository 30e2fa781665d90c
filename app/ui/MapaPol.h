#pragma once

#include <QStringList>
#include <algorithm>

// A field list: one entry per input column, its three-digit field code first.
namespace MapaPol
{

// The record kinds a field list describes.
inline constexpr int RekordTowaru = 1;
inline constexpr int RekordKontrahenta = 2;

// The field codes the shell's rules look for.
inline constexpr int PoleNazwaTowaru = 1;
inline constexpr int PolePrefPLU = 14;
inline constexpr int PoleStawkaVat = 24;
inline constexpr int PoleStanyMagazynowe = 30;
inline constexpr int PoleStatusTowaru = 78;
inline constexpr int PoleKontrahentAktywny = 46;

// The field code at the head of an entry; -1 when there is none.
inline int KodPola(const QString& wpis)
{
    bool ok = false;
    const int kod = wpis.left(3).toInt(&ok);
    return ok ? kod : -1;
}

inline bool JestKod(const QStringList& mapa, int kod)
{
    return std::any_of(mapa.cbegin(), mapa.cend(),
                       [kod](const QString& wpis) { return KodPola(wpis) == kod; });
}

} // namespace MapaPol
