{ optional: Free Pascal's folding of "x * 0", "x or true" and "x + 0" keeps a function call
  in x: the call runs, with what it writes and changes. }
program opt_constant_calls;
var n: integer;

function f(x: integer): integer;
begin
  writeln('f called');
  n := n + 1;
  f := x
end;

begin
  n := 0;
  writeln(f(1) * 0, ' ', n);
  writeln((f(2) > 0) or true, ' ', n);
  writeln(f(3) + 0, ' ', n);
  writeln(false and (f(4) > 0), ' ', n);
end.
