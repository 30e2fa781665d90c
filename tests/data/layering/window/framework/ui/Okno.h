/*
 * Forward-declares TOkno, which config/Wykazy.cpp includes from outside the framework directory.
 */
#pragma once

class TOkno;
