/*
 * An empty type; including Clock.h here would make a cycle that leaves Score undeclared there.
 */
#pragma once

struct Score {};
