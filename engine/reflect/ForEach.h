/*
 * Applies a macro to each argument of a list, and joins tokens. A macro is not expanded again
 * within its own expansion, so each step of the loop needs a numbered copy of its own. The block
 * macros pass the first eight arguments to the item macros and the rest, cut off by the skip
 * macros, to the next block.
 */
#pragma once

/// ENGINE_FOR_EACH(F, a, b, c) expands to F(a) F(b) F(c), for up to 128 arguments. It works in blocks of eight, which
/// costs the preprocessor far less than the usual recursive form.
#define ENGINE_FOR_EACH(F, ...) ENGINE_BLOCK_1(F, __VA_ARGS__)

// clang-format off
#define ENGINE_BLOCK_1(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_2(F, ENGINE_SKIP_8(__VA_ARGS__)))
// With ten arguments, block 1 handles eight and this one gets two. Skipping eight of those leaves
// nothing, so the `__VA_OPT__` of block 3 is empty and the chain ends.
#define ENGINE_BLOCK_2(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_3(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_3(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_4(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_4(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_5(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_5(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_6(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_6(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_7(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_7(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_8(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_8(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_9(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_9(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_10(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_10(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_11(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_11(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_12(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_12(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_13(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_13(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_14(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_14(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_15(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_15(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_16(F, ENGINE_SKIP_8(__VA_ARGS__)))
#define ENGINE_BLOCK_16(F, ...) __VA_OPT__(ENGINE_ITEM_1(F, __VA_ARGS__) ENGINE_BLOCK_17(F, ENGINE_SKIP_8(__VA_ARGS__)))
// Sixteen blocks of eight cover 128 arguments; a 129th gets here and stops the compilation.
#define ENGINE_BLOCK_17(F, ...) __VA_OPT__(static_assert(false, "too many arguments");)

// `__VA_OPT__` ends the chain early when a block holds fewer than eight arguments.
#define ENGINE_ITEM_1(F, first, ...) F(first) __VA_OPT__(ENGINE_ITEM_2(F, __VA_ARGS__))
#define ENGINE_ITEM_2(F, first, ...) F(first) __VA_OPT__(ENGINE_ITEM_3(F, __VA_ARGS__))
#define ENGINE_ITEM_3(F, first, ...) F(first) __VA_OPT__(ENGINE_ITEM_4(F, __VA_ARGS__))
#define ENGINE_ITEM_4(F, first, ...) F(first) __VA_OPT__(ENGINE_ITEM_5(F, __VA_ARGS__))
#define ENGINE_ITEM_5(F, first, ...) F(first) __VA_OPT__(ENGINE_ITEM_6(F, __VA_ARGS__))
#define ENGINE_ITEM_6(F, first, ...) F(first) __VA_OPT__(ENGINE_ITEM_7(F, __VA_ARGS__))
#define ENGINE_ITEM_7(F, first, ...) F(first) __VA_OPT__(ENGINE_ITEM_8(F, __VA_ARGS__))
// Drops whatever follows the eighth argument, because the next block receives it.
#define ENGINE_ITEM_8(F, first, ...) F(first)

#define ENGINE_REST(first, ...) __VA_ARGS__
// The extra step expands a nested skip before `ENGINE_REST` splits its arguments. Called directly,
// `ENGINE_REST` would take the whole nested call as `first`.
#define ENGINE_SKIP_1(...) ENGINE_REST(__VA_ARGS__)
#define ENGINE_SKIP_2(...) ENGINE_SKIP_1(ENGINE_SKIP_1(__VA_ARGS__))
#define ENGINE_SKIP_4(...) ENGINE_SKIP_2(ENGINE_SKIP_2(__VA_ARGS__))
// Each size applies the one below it twice, and skipping from an empty list leaves it empty.
#define ENGINE_SKIP_8(...) ENGINE_SKIP_4(ENGINE_SKIP_4(__VA_ARGS__))

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
// clang-format on
