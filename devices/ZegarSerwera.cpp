/*
 * Returns the server time from the database unless a replacement clock has been set; setting an
 * empty function brings the database time back.
 */
#include "devices/ZegarSerwera.h"

#include "platform/qordb/QORBazaDanych.h"

namespace ZegarSerwera_detail
{

std::function<TDateTime(TQORBazaDanych&)>& Zegar()
{
    // Created at first use, so it is ready even for calls made during static initialisation.
    static std::function<TDateTime(TQORBazaDanych&)> zegar;
    return zegar;
}

} // namespace ZegarSerwera_detail

TDateTime PodajCzasSerweraKas(TQORBazaDanych& baza)
{
    auto& zegar = ZegarSerwera_detail::Zegar();
    return zegar ? zegar(baza) : baza.PobierzCzasSerwera();
}

void UstawZegarSerweraKas(std::function<TDateTime(TQORBazaDanych&)> zegar)
{
    ZegarSerwera_detail::Zegar() = std::move(zegar);
}
