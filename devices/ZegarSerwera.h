#pragma once

#include "platform/korvel/DateTime.h"

#include <functional>

class TQORBazaDanych;

// The server time that orders and schedule entries are stamped with; tests set a clock of their own, so that
// several writes share one millisecond.
TDateTime PodajCzasSerweraKas(TQORBazaDanych& baza);
void UstawZegarSerweraKas(std::function<TDateTime(TQORBazaDanych&)> zegar);
