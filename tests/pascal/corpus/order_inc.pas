{ inc and dec whose amount calls a function: computed first, as target + amount. }
var x, i: integer; k: int64; a: array[1..5] of integer; b: array[1..5] of int64;
function f2: integer; begin i := 2; a[1] := 50; b[1] := 500; k := 1000; x := 100; Result := 3; end;
begin
  i := 1; inc(a[i], f2); writeln(a[1], ' ', a[2]);
  i := 1; inc(b[i], f2); writeln(b[1], ' ', b[2]);
  i := 1; a[2] := 0; dec(a[i], f2); writeln(a[1], ' ', a[2]);
  i := 1; a[1] := 7; inc(a[i]); inc(a[i], 2); writeln(a[1]);
  k := 1; inc(k, f2); writeln(k);
  x := 1; inc(x, f2 + x); writeln(x);
end.
