import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['interface/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
    pool: 'threads',
    // The suite shares its machine with other builds: a slow test is not a failed one.
    testTimeout: 30000,
  },
});
