{ Integer and boolean constants, a negative constant, constants in expressions. }
program consts;
const
  n = 10;
  lowest = -3;
  big = 2147483647;
  verbose = true;
  quiet = false;
var i: integer;
begin
  i := n * 2 + lowest;
  writeln(i);
  writeln(n, ' ', lowest, ' ', big, ' ', -big - 1);
  writeln(verbose, ' ', quiet, ' ', verbose and not quiet);
  if verbose then writeln('verbose');
  writeln(big + 1);
end.
