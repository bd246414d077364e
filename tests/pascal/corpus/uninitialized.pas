{ Global variables start as 0 and FALSE under Free Pascal, before the program writes them. }
program uninitialized;
var n: integer;
  b: boolean;
  a: array[1..3] of integer;
  f: array[0..1] of boolean;
begin
  writeln(n, ' ', b, ' ', a[2], ' ', f[1]);
  n := n + 1;
  writeln(n);
end.
