// Sources of time and chance for the record model. Every rule that reads the
// clock or draws an identifier takes an optional `Environnement`, so that tests
// fix "today" and the random digits; without one, the real clock and Math.random.

export interface Environnement {
  /** The current instant (default: `new Date()`). */
  maintenant?: () => Date;
  /** A uniform draw in [0, 1) (default: `Math.random`). */
  aleatoire?: () => number;
}

export function instant(env?: Environnement): Date {
  return env?.maintenant ? env.maintenant() : new Date();
}

/** An environment whose clock is frozen at the given date (the current instant once). */
export function figerMaintenant(env?: Environnement): Environnement {
  const fige = instant(env);
  return { maintenant: () => fige, aleatoire: env?.aleatoire };
}

/** `n` base-36 digits drawn from the environment's random source. */
export function chiffresBase36(n: number, env?: Environnement): string {
  const tirer = env?.aleatoire ?? Math.random;
  let texte = '';
  for (let i = 0; i < n; i++) {
    const chiffre = Math.min(35, Math.max(0, Math.floor(tirer() * 36)));
    texte += chiffre.toString(36);
  }
  return texte;
}

/** Short id: the time in milliseconds in base 36 followed by 4 random base-36 digits. */
export function idCourt(env?: Environnement): string {
  return instant(env).getTime().toString(36) + chiffresBase36(4, env);
}
