/*
 * Forward-declares TOkno and includes nothing, so it adds no dependency.
 */
#pragma once

class TOkno;
