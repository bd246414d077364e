{ Pascal ignores the case of keywords and names: WriteLn, BEGIN, Total and TOTAL are the same. }
PROGRAM Case_Insensitive;
CONST Limit = 3;
VAR Total, I: Integer;
    Done: Boolean;
BEGIN
  TOTAL := 0;
  For i := 1 TO limit Do
    total := Total + I;
  WriteLn('Total = ', toTAL);
  Done := TRUE;
  IF done AND NOT False THEN WRITELN(Done)
END.
