import { forwardRef } from 'react';

export interface ChoixFichierProps {
  accept: string;
  onFichier: (fichier: File) => void | Promise<void>;
}

/** A hidden file picker, opened by a button of its own; reset after each pick so the same file can be picked again. */
export const ChoixFichier = forwardRef<HTMLInputElement, ChoixFichierProps>(function ChoixFichier(
  { accept, onFichier },
  ref,
) {
  return (
    <input
      ref={ref}
      type="file"
      accept={accept}
      hidden
      aria-hidden="true"
      tabIndex={-1}
      onChange={(e) => {
        const f = e.target.files?.[0];
        e.target.value = '';
        if (f) void onFichier(f);
      }}
    />
  );
});
