#pragma once

// The goods windows behind the goods record and list: the goods card, the group operations' menu and the
// cloning dialog. The program's start-up calls it once.
void ZarejestrujOknaTowarow();
