#pragma once

// Records here that only read rows another module keeps refuse to write them.
[[noreturn]] void OdmowZapisuRekorduTylkoDoOdczytu();
