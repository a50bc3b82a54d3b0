import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['interface/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
    pool: 'threads',
  },
});
