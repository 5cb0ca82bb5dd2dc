#!/usr/bin/env python3
"""Expected values for the seeded-heights tests in terrain_test.cpp.

An implementation of MT19937-64 written from Matsumoto and Nishimura's
published algorithm, independent of any C++ standard library, followed by
the rejection mapping to 0..100000. Run once to get the numbers the tests
pin; it checks itself against the 10000th output for the default seed 5489,
which the C++ standard fixes as 9981545732273789042.

    python3 tests/logic/seeded_heights.py
"""

MASK = (1 << 64) - 1
N, M = 312, 156


class MT19937_64:
    def __init__(self, seed):
        self.state = [seed & MASK]
        for i in range(1, N):
            prev = self.state[-1]
            self.state.append((6364136223846793005 * (prev ^ (prev >> 62)) + i) & MASK)
        self.index = N

    def _twist(self):
        for k in range(N):
            x = (self.state[k] & 0xFFFFFFFF80000000) | (self.state[(k + 1) % N] & 0x7FFFFFFF)
            xa = x >> 1
            if x & 1:
                xa ^= 0xB5026F5AA96619E9
            self.state[k] = self.state[(k + M) % N] ^ xa
        self.index = 0

    def __call__(self):
        if self.index >= N:
            self._twist()
        x = self.state[self.index]
        self.index += 1
        x ^= (x >> 29) & 0x5555555555555555
        x ^= (x << 17) & 0x71D67FFFEDA60000
        x ^= (x << 37) & 0xFFF7EEE000000000
        x ^= x >> 43
        return x & MASK


HEIGHT_COUNT = 100001
FIRST_REJECTED = (1 << 64) - (1 << 64) % HEIGHT_COUNT


def heights(seed, count):
    draw = MT19937_64(seed)
    result = []
    while len(result) < count:
        value = draw()
        if value < FIRST_REJECTED:
            result.append(value % HEIGHT_COUNT)
    return result


if __name__ == "__main__":
    anchor = MT19937_64(5489)
    for _ in range(9999):
        anchor()
    assert anchor() == 9981545732273789042, "not the standard's mt19937_64"

    print("first rejected draw:", FIRST_REJECTED)
    for seed in (7, 0, MASK):
        h = heights(seed, 3 * 256)
        for t in range(3):
            terrain = h[256 * t:256 * (t + 1)]
            print(f"seed {seed} terrain {t + 1}: first {terrain[:4]}, cell 256 {terrain[255]}, sum {sum(terrain)}")
